/*
 * Turns the names of templates, rigs, sprites and levels into live objects and puts views of them
 * on a contact sheet. AddSubjects makes a Take for each moment of each subject, runs them all in
 * one stretch of time and adds them row by row; AddMap builds a whole level and cuts it into
 * strips. The rows are found by counting, so AddTakes must add exactly staging.frames takes each
 * time.
 */
#include "tools/preview/subjects.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/map_object.h"
#include "tools/preview/contact_sheet.h"

namespace preview {
namespace {

using namespace engine;

constexpr float kDefaultSeconds = 0.5f;
constexpr float kMargin = 0.1f;  // world units
constexpr Vec2 kLargestArea{25.6f, 14.4f};
constexpr std::array<std::string_view, 9> kVisibleComponents{
    "Animator",     "ClipPlayer", "ParticleSystem", "Skeleton",     "SpriteRenderer",
    "TextRenderer", "TileMap",    "TileRenderer",   "TrailRenderer"};

// One subject at one moment.
struct Take {
  ObjectTemplate original;
  std::string animation;
  int frame = 0;
  float seconds = 0;
  // The parent that Start creates for the instance. It is replaced when the take is started again.
  Ref<Object> stand;
};

// Works down through all children. A key such as "SpriteRenderer#2" is compared without its "#2"
// but kept under its full name. Components not on the list, such as the game's own logic, are
// dropped.
Value OnlyWhatIsSeen(Value description) {
  Value components = Value::Table();
  for (const auto& [name, fields] : description["components"].Members()) {
    if (std::ranges::count(kVisibleComponents, name.substr(0, name.find('#'))) > 0) {
      components.Set(name, fields);
    }
  }
  Value children = Value::Table();
  for (const auto& [name, child] : description["children"].Members()) {
    children.Set(name, OnlyWhatIsSeen(child));
  }
  description.Set("components", std::move(components));
  description.Set("children", std::move(children));
  return description;
}

ObjectTemplate TemplateFor(const std::string& path, const Staging& staging) {
  // A template is tried first, then a rig, then a sprite. The last two are wrapped in a template
  // with the one component that shows them.
  if (const auto found = LoadAsset<ObjectTemplate>(path)) {
    return staging.live ? *found : ObjectTemplate(path, OnlyWhatIsSeen(found->description));
  }
  const auto holding = [&](const char* component, const char* field) {
    const Value fields = Value::Table({{field, path}});
    return ObjectTemplate(path,
                          Value::Table({{"components", Value::Table({{component, fields}})}}));
  };
  if (LoadAsset<Rig>(path)) return holding("Skeleton", "rig");
  if (LoadAsset<Sprite>(path)) return holding("SpriteRenderer", "sprite");
  throw MissingObject("template, rig or sprite \"" + path + "\"");
}

void Start(Take& take) {
  take.stand = Object::Create("stand");
  Object& object = Instantiate(take.original, take.stand.Get());
  // A template may describe an inactive object, which would not show.
  object.SetActive(true);
  // With no animation named there is nothing to miss. Otherwise one player that knows the name is
  // enough, yet each is asked, since |= does not stop at the first success.
  bool playing = take.animation.empty();
  for (const auto& each : object.GetAllBelow<Skeleton>()) {
    playing |= each->Play(take.animation, true, false);
  }
  for (const auto& each : object.GetAllBelow<ClipPlayer>()) playing |= each->Play(take.animation);
  for (const auto& each : object.GetAllBelow<Animator>()) playing |= each->Play(take.animation);
  if (!playing) throw MissingObject("animation \"" + take.animation + "\"");
}

void AddTakes(std::vector<Take>& takes, Take take, const Staging& staging) {
  // A trial start: it throws for an unknown animation before any time is run, and gives access to
  // the skeleton's length. The object is then destroyed, and RunTakes starts each take anew.
  Start(take);
  const auto skeleton = take.stand->GetBelow<Skeleton>();
  const float pass = skeleton && staging.seconds == 0 ? skeleton->LengthOf(skeleton->Current()) : 0;
  take.stand->DestroyNow();
  const float span = staging.seconds > 0 ? staging.seconds : kDefaultSeconds;
  for (; take.frame < staging.frames; ++take.frame) {
    // A loop's end is its beginning; anything else shows nothing at its beginning.
    take.seconds = pass > 0 ? pass * static_cast<float>(take.frame)
                            : span * static_cast<float>(take.frame + 1);
    // With 4 frames, a skeleton's loop of 1.2 s is shown at 0, 0.3, 0.6 and 0.9 s. Without a
    // skeleton the default 0.5 s gives 0.125, 0.25, 0.375 and 0.5 s.
    take.seconds /= static_cast<float>(staging.frames);
    takes.push_back(take);
  }
}

// Each take starts that long before the end, so that one picture shows them all.
void RunTakes(std::vector<Take>& takes) {
  const auto framesOf = [](const Take& take) { return std::lround(take.seconds / kStepSeconds); };
  long longest = 0;
  for (const Take& take : takes) longest = std::max(longest, framesOf(take));
  // With takes of 10 and 4 frames, the first starts at 10 and the second at 4, and both are at
  // their moment when the count reaches 0. The last frame takes no time: it lets takes of 0 s pass
  // through a frame without moving the others on.
  for (long left = longest; left >= 0; --left) {
    for (Take& take : takes) {
      if (framesOf(take) == left) Start(take);
    }
    Engine::Current().RunFrame(left > 0 ? kStepSeconds : 0);
  }
}

Rect AreaAround(std::span<const Take> takes) {
  Rect area;
  for (const Take& take : takes) {
    for (const auto& renderer : take.stand->GetAllBelow<Renderer>()) {
      if (renderer->Live()) area = area.Joined(renderer->WorldBounds());
    }
  }
  area = area.Grown(kMargin);
  // Cut down around the centre, so one far-flung particle cannot make the rest tiny.
  return Rect::Around(
      area.Centre(), {std::min(area.width, kLargestArea.x), std::min(area.height, kLargestArea.y)});
}

}  // namespace

void AddSubjects(ContactSheet& sheet, const std::vector<std::string>& subjects,
                 const Staging& staging) {
  std::vector<Take> takes;
  for (const std::string& subject : subjects) {
    const size_t colon = subject.find(':');
    const std::string path = subject.substr(0, colon);
    const std::string animation = colon == std::string::npos ? "" : subject.substr(colon + 1);
    const ObjectTemplate original = TemplateFor(path, staging);
    if (animation != "*") {
      AddTakes(takes, {original, animation}, staging);
      continue;
    }
    for (const Rig::Motion& motion : RequireAsset<Rig>(path)->motions) {
      AddTakes(takes, {original, motion.animation.name}, staging);
    }
  }
  RunTakes(takes);

  for (size_t first = 0; first < takes.size(); first += staging.frames) {
    const auto row = std::span(takes).subspan(first, staging.frames);
    // One area for the whole row, so that its moments share scale and position and movement can be
    // seen.
    const Rect area = AreaAround(row);
    if (staging.frames > 1) sheet.BreakRow();
    for (const Take& take : row) {
      // The row's first view is named and the later ones give their time: "Heroes/cat:run" over a
      // loop of 0.6 s with 3 frames reads "cat run", "0.20 s", "0.40 s".
      const std::string& path = take.original.name;
      sheet.Add(*take.stand, area,
                take.frame > 0 ? fmt::format("{:.2f} s", take.seconds)
                               : path.substr(path.rfind('/') + 1) + " " + take.animation);
    }
  }
}

void AddMap(ContactSheet& sheet, int levelId, float stripWidth, const Staging& staging) {
  Object& map = Instantiate(TemplateFor(fmt::format("Levels/{}", levelId), staging));
  for (const std::string& file : Singleton<Resources>().List("Worlds")) {
    // The slashes on both sides keep level 1 from matching the files of level 11.
    if (file.find(fmt::format("/Levels/{}/", levelId)) == std::string::npos) continue;
    Instantiate(TemplateFor(file.substr(0, file.rfind('.')), staging), &map);
  }
  Engine::Current().RunFrame(kStepSeconds);

  const TileMap& tiles = map.Require<TileMap>();
  const Rect whole = tiles.WorldArea();
  const float tile = whole.width / static_cast<float>(tiles.columns);
  for (int strip = 0; static_cast<float>(strip) * stripWidth < whole.width; ++strip) {
    // A map 60 units wide with strips of 25 gives strips of 25, 25 and 10. If a tile is one unit
    // wide, their captions name columns 0, 25 and 50.
    const float x = static_cast<float>(strip) * stripWidth;
    sheet.BreakRow();
    // All strips show the same map object; only the area differs, and the sheet clips each view to
    // its cell.
    sheet.Add(map, {whole.x + x, whole.y, std::min(stripWidth, whole.width - x), whole.height},
              fmt::format("level {} from column {:.0f}", levelId, x / tile));
  }
}

}  // namespace preview
