/*
 * Builds an animation clip from the brain's path settings and plays it on the monster. `ClipOf`
 * makes one track for x and one for y, `AddEvents` adds mirroring events and changes of the
 * skeleton's animation, and `Init` hands the result to a `ClipPlayer`. `ActiveChanged` stops the
 * clip when the monster goes inactive and plays it again when it returns.
 */
#include "world/monsters/modules/path.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/fields.h"

namespace quib {
namespace {

using Path = MonsterBuffParema_Animation;

// Every key is level, so the monster eases into and out of each.
constexpr Ease kLevelKeys = Ease::InOutSine;

// Waits at the start, moves, and waits at the end. From -2 to 2 with waits of 1 and a move of 3
// seconds, the keys are -2 at 0 and 1, and 2 at 4 and 5.
Track<float> Line(float from, float to, float waitBefore, float seconds, float waitAfter) {
  Track<float> track;
  return track.Add(0, from)
      .Add(waitBefore, from, kLevelKeys)
      .Add(waitBefore + seconds, to, kLevelKeys)
      .Add(waitBefore + seconds + waitAfter, to, kLevelKeys);
}

// Spreads five values over the time, a quarter apart: 4 seconds put them at 0, 1, 2, 3 and 4.
Track<float> Quarters(std::initializer_list<float> values, float seconds) {
  Track<float> track;
  float quarter = 0;
  for (const float value : values) track.Add(seconds * quarter++ / 4, value, kLevelKeys);
  return track;
}

Animation ClipOf(const Path& path) {
  const float top = path.moveRangeTop;
  const float bottom = -path.moveRangeBottom;
  const float left = -path.moveRangeLeft;
  const float right = path.moveRangeRight;
  const float seconds = path.animTime;
  // With no height or no width the two diagonals would fall on one line, so a plain run with waits
  // is used instead.
  const bool isLine = top == bottom || left == right;
  const Track<float> x = isLine ? Line(left, right, path.waitTimeLeft, seconds, path.waitTimeRight)
                                : Quarters({left, right, left, right, left}, seconds);
  // Read together with x, the corners are left top, right bottom, left bottom, right top and left
  // top again, which closes the loop.
  const Track<float> y = isLine ? Line(top, bottom, path.waitTimeTop, seconds, path.waitTimeBottom)
                                : Quarters({top, bottom, bottom, top, top}, seconds);

  Animation clip;
  clip.name = MonsterBuff_Animation::DefaultAnimName;
  // The waits for x and y are set separately, so the longer track decides the length.
  clip.timeline.length = std::max(x.Keys().back().time, y.Keys().back().time);
  clip.timeline.wrap = path.animType;
  clip.tracks.push_back({.channel = Channel::x, .keys = x});
  clip.tracks.push_back({.channel = Channel::y, .keys = y});
  return clip;
}

// The path of names that leads down to `object`.
std::string PathBelow(const Object& root, const Object& object) {
  // `object` must be `root` or lie below it, since the climb by parents ends only there. The root
  // itself gives an empty path, and b under a gives "a/b".
  if (&object == &root) return {};
  const std::string above = PathBelow(root, *object.Parent());
  return above.empty() ? object.name : above + "/" + object.name;
}

// A clip's events carry no text, so those that name an animation become keys on the skeleton.
void AddEvents(Animation& clip, std::vector<AnimEvent> events, const Object& monster) {
  std::sort(events.begin(), events.end(),
            [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  const auto skeleton = monster.GetBelow<Skeleton>();
  Track<Value> names;
  for (const AnimEvent& event : events) {
    // An event later than the end moves to the end: 6 in a clip of 5 seconds becomes 5.
    const float time = std::min(event.time, clip.timeline.length);
    if (event.functionName == AnimEvent::FunctionName::filp_x) {
      clip.timeline.events.push_back({time, EnumName(event.functionName)});
    } else if (skeleton) {
      // This key gives the track the current animation from 0 until the first named event.
      if (names.Keys().empty()) names.Add(0, skeleton->Current());
      names.Add(time, event.stringParameter);
    }
  }
  if (names.Keys().empty()) return;
  clip.tracks.push_back({.target = PathBelow(monster, skeleton->GetObject()),
                         .channel = Channel::field,
                         .keys = names,
                         .className = "Skeleton",
                         .fieldName = "animation"});
}

}  // namespace

void MonsterBuff_Animation::Describe(Fields<MonsterBuff_Animation>& fields) {
  // The clip's event holds only the method's name, so it must be registered under exactly that
  // name.
  fields.Method("filp_x", &MonsterBuff_Animation::filp_x);
}
REGISTER_COMPONENT(MonsterBuff_Animation);

void MonsterBuff_Animation::Init(const BuffParemaPtr& obj, bool isInit) {
  MonsterBuffBase::Init(obj, isInit);
  const Path& path = infos->Animation;
  const bool staysPut = path.moveRangeTop == 0 && path.moveRangeBottom == 0 &&
                        path.moveRangeLeft == 0 && path.moveRangeRight == 0;
  // Without a range or a duration no clip is made. `anim_` then stays null after a first
  // initialisation, which `Stop` and `ActiveChanged` allow for.
  if (staysPut || path.animTime == 0) return;

  Animation clip = ClipOf(path);
  // Events come after `ClipOf`, because they are limited to the length that it sets.
  AddEvents(clip, path.animEvent, GetObject());
  anim_ = GetObject().GetOrAdd<ClipPlayer>();
  anim_->AddClip(std::move(clip));
  anim_->Play(DefaultAnimName);
}

void MonsterBuff_Animation::Stop() {
  if (anim_) anim_->Stop();
}

void MonsterBuff_Animation::ActiveChanged(bool active) {
  if (!active) {
    Stop();
  } else if (anim_) {
    anim_->Play(DefaultAnimName);
  }
}

}  // namespace quib
