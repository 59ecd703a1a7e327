/*
 * Poses and draws a rig from a clock reading instead of counting frames. Play, Seek and
 * SetTimeScale just rewrite the starting point and pace from which Elapsed works out the time.
 * CurrentPose turns that time into one pose a node, blended with the pose saved by Play, and Draw
 * places and paints the parts from it.
 */
#include "engine/animation/skeleton.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

// How far limbs may reach out of the set-up pose, as a share of the figure's longer side.
constexpr float kReach = 0.25f;

// Sprites are the new animation's from its start.
void BlendFrom(const Pose& from, Pose& pose, float t) {
  // At t = 0 this is the old pose, at 1 the new one. The turn is reckoned back from the new pose,
  // so it ends exactly on that pose's own value.
  pose.offset = Lerp(from.offset, pose.offset, t);
  pose.turn -= AngleDelta(from.turn, pose.turn) * (1 - t);
  pose.scale = Lerp(from.scale, pose.scale, t);
  pose.tint = Lerp(from.tint, pose.tint, t);
}

}  // namespace

void Skeleton::Describe(Fields<Skeleton>& fields) {
  fields.Inherit<Renderer>()
      .Add("rig", &Skeleton::rig_, &Skeleton::Restart)
      .Add("animation", &Skeleton::animation_, &Skeleton::Restart)
      .Add("loop", &Skeleton::loop_)
      .Add("timeScale", &Skeleton::timeScale_, &Skeleton::ApplyTimeScale);
}
REGISTER_COMPONENT(Skeleton);

// An empty or unknown name falls back to the rig's first animation.
const Rig::Motion* Skeleton::CurrentMotion() const {
  if (!rig_ || rig_->motions.empty()) return nullptr;
  const Rig::Motion* named = rig_->Find(animation_);
  return named ? named : &rig_->motions.front();
}

std::string_view Skeleton::Current() const {
  const Rig::Motion* motion = CurrentMotion();
  return motion ? motion->animation.name : std::string_view();
}

std::vector<std::string> Skeleton::AnimationNames() const {
  std::vector<std::string> names;
  if (!rig_) return names;
  for (const Rig::Motion& motion : rig_->motions) names.push_back(motion.animation.name);
  return names;
}

float Skeleton::LengthOf(std::string_view name) const {
  return Has(name) ? rig_->Find(name)->animation.timeline.length : 0;
}

bool Skeleton::Play(std::string_view name, bool loop, bool mix) {
  if (!Has(name)) return false;
  // Must come before the name and the clock change, since it reads both. A call during a blend
  // saves the blended pose, so the figure doesn't jump.
  mixedFrom_ = mix && IsVisible() ? CurrentPose() : std::vector<Pose>();
  animation_ = name;
  loop_ = loop;
  Seek(0);
  return true;
}

void Skeleton::Restart() {
  // The saved pose has one entry for each node of the rig it was taken from, and CurrentPose would
  // index a new rig's poses by it.
  mixedFrom_.clear();
  Seek(0);
}

float Skeleton::Elapsed() const {
  return elapsedThen_ + pace_ * static_cast<float>(GetObject().ClockNow() - then_);
}

void Skeleton::Seek(float elapsed) {
  elapsedThen_ = elapsed;
  then_ = GetObject().ClockNow();
}

void Skeleton::SetTimeScale(float scale) {
  // Banks the time played at the old pace. Without this, going from scale 1 to 2 after 3 seconds
  // would jump from 3 to 6.
  Seek(Elapsed());
  timeScale_ = scale;
  pace_ = Live() ? scale : 0;
}

// The pace depends on Live(), so it is set again here; while not live, the animation stands still.
void Skeleton::OnEnable() { ApplyTimeScale(); }
void Skeleton::OnDisable() { ApplyTimeScale(); }

std::vector<Pose> Skeleton::CurrentPose() const {
  const Rig::Motion* motion = CurrentMotion();
  Playhead playhead;
  playhead.Seek(Elapsed());
  const Timeline timeline{.length = motion ? motion->animation.timeline.length : 0,
                          .wrap = loop_ ? WrapMode::Loop : WrapMode::Once};
  std::vector<Pose> poses = rig_->PoseAt(motion, playhead.Position(timeline));
  // A mixSeconds of 0 never gets here, so the division is by more than 0. With 0.1, a pose at
  // 0.025 seconds is a quarter new.
  if (playhead.Elapsed() < rig_->mixSeconds) {
    const float t = playhead.Elapsed() / rig_->mixSeconds;
    for (std::size_t i = 0; i < mixedFrom_.size(); ++i) BlendFrom(mixedFrom_[i], poses[i], t);
  }
  return poses;
}

Rect Skeleton::WorldBounds() const {
  if (!rig_) return {};
  const Rect& bounds = rig_->bounds;
  return GetObject().World().Bounds(bounds.Grown(kReach * std::max(bounds.width, bounds.height)));
}

void Skeleton::Draw(const View& view) const {
  if (!rig_) return;
  const std::vector<Pose> poses = CurrentPose();
  const std::vector<Affine> places = rig_->Place(poses);
  const Affine world = GetObject().DrawnWorld();
  const Paint whole = PaintIn(view);
  for (std::size_t i = rig_->firstPart; i < poses.size(); ++i) {
    const Rig::Node& part = rig_->nodes[i];
    // A sprite in the pose replaces the part's own even when it is null, which hides the part.
    const Asset<Sprite>& sprite = poses[i].sprite ? *poses[i].sprite : part.sprite;
    Paint paint = whole;
    paint.tint = whole.tint * part.color * poses[i].tint;
    if (sprite && paint.tint.a > 0) {
      view.canvas.DrawSprite(*sprite, view.Place(world * places[i]), paint);
    }
  }
}

void Skeleton::CheckContent() const {
  Renderer::CheckContent();
  if (!animation_.empty() && !Has(animation_)) {
    throw std::runtime_error("unknown animation \"" + animation_ + "\"");
  }
}

}  // namespace engine
