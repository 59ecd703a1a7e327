/*
 * Builds one scene from a sketched level, boxes, skeletons, water, text and a burst, then pictures
 * it with the software renderer and with OpenGL. All stepping is done before the first snapshot,
 * so both show the same moment. Each snapshot is checked at a few points of the world, and the two
 * are then compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/scene/object_template.h"
#include "tests/engine/render/picture.h"
#include "tests/support/sketched_level.h"

namespace engine {
namespace {

constexpr const char* kMap = R"(
    look greenfield
    section
    |                 ---
    |
    |      <<##\
    |   /#######>>       |
    |###############  ###
    |###############  ###
)";

// The test finds "box0" and "platform" by these names. The figure starts 0.3 above the platform's
// middle, and the platform's collider reaches 0.25 up, so the figure has 0.05 to fall before it
// stands.
constexpr const char* kThings = R"({"position": [0, -7.68], "children": {
  "box0": {"position": [8.64, 3.52], "components": {"BoxCollider": {"size": 0.64},
           "SpriteRenderer": {"sprite": "test/blocks/framed", "drawMode": "Sliced", "size": 0.64}}},
  "platform": {"position": [1, 3.5], "components": {"BoxCollider": {"size": [1, 0.5]},
               "SpriteRenderer": {"sprite": "test/blocks/halves"}}},
  "figure": {"position": [1, 3.8], "components": {
             "Body": {}, "CapsuleCollider": {"size": [0.52, 1.16], "offset": [0, 0.58]},
             "Skeleton": {"rig": "actors/fennec", "animation": "run", "sortingLayer": "Role"}}},
  "mirrored": {"position": [5.8, 2.56], "scale": [-1, 1], "components": {
               "Skeleton": {"rig": "actors/pig", "sortingLayer": "Role"}}},
  "water": {"position": [10.24, 0], "scale": [128, 100], "components": {"SpriteRenderer": {
            "sprite": "test/blocks/white", "color": "#2080ffb0",
            "material": {"look": "Water", "_WaveHeight": 1.7, "_WaveTime": 1}}}},
  "sign": {"position": [6.4, 6.4], "components": {"TextRenderer": {
           "text": "Quib Éçß Жук 日本 한국", "fontSize": 40, "outline": 3}}}
}})";

// Climbs one unit per second of steps, so the platform's place must be read after the runs, not
// taken from the text above.
struct Riser : Component {
  void OnStep() override { GetObject().Move({0, kStepSeconds}); }
};

// Judges by green alone, bits 8 to 15. A difference of 48 still counts as alike. `b` is read by
// the indexes of `a`, so it must have at least as many pixels.
int CountUnlike(const Snapshot& a, const Snapshot& b) {
  int unlike = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const auto green = [i](const Snapshot& s) { return static_cast<int>(s.pixels[i] >> 8 & 255); };
    if (std::abs(green(a) - green(b)) > 48) ++unlike;
  }
  return unlike;
}

// Leaves showcase-software.png and showcase-opengl.png in the build folder, to be looked at.
TEST(Showcase, LooksAlikeOnBothRenderers) {
  Picture picture;
  picture.camera.backgroundColor = Color::FromRgb(0x66ccff);
  picture.camera.GetObject().SetPosition({6.4f, -4.08f});
  const Value record = sketch::ProvideLevel(199, kMap);
  for (const char* part : {"groundPrefabName", "mapColliderPrefabName"}) {
    Instantiate(*RequireAsset<ObjectTemplate>("Worlds/Greenfield/" + record.At(part).AsText()));
  }
  Object& things = TestEngine::Make(kThings);
  for (const float x : {0.64f, 1.28f, 1.92f})
    Instantiate(things.Child("box0"), &things).Move({x, 0});
  things.Child("platform").Add<Riser>();
  picture.Run(0.8f);
  const Vec2 burst{4, -3};
  // Made after the long run and followed by only 0.1 seconds, so that the burst is still showing
  // when the pictures are taken.
  InstantiateAt(*RequireAsset<ObjectTemplate>("Effects/Poof"), burst);
  picture.Run(0.1f);

  std::vector<Snapshot> snapshots;
  for (const auto& [kind, name] :
       {std::pair{DisplayKind::Software, "software"}, {DisplayKind::Offscreen, "opengl"}}) {
    SCOPED_TRACE(name);
    picture.Take(kind);
    picture.snapshot.SavePng(fmt::format("{}/showcase-{}.png", ProgramFolder(), name));
    // A copy is kept, because the next Take overwrites the picture's snapshot.
    snapshots.push_back(picture.snapshot);

    const Vec2 platform = things.Child("platform").Position();
    EXPECT_EQ(picture.At(platform + Vec2{0.3f, 0}), "00f");
    // 1.92 along is the middle of the last copy of the box.
    EXPECT_EQ(picture.At(things.Child("box0").Position() + Vec2{1.92f, 0}), "0f0");
    const std::string sky = picture.At({0.1f, -0.6f});
    // The background 0x66ccff by its leading digits: 102 / 16 is 6, 204 / 16 is c and 255 / 16 is
    // f.
    EXPECT_EQ(sky, "6cf");
    EXPECT_NE(picture.At(platform + Vec2{0, 0.9f}), sky) << "the figure rides the platform";
    EXPECT_NE(picture.At({2.4f, -6.3f}), sky) << "under a slope";
    EXPECT_NE(picture.At(burst + Vec2{0.15f, 0}), sky) << "the burst";
  }
  EXPECT_LT(CountUnlike(snapshots[0], snapshots[1]), std::ssize(snapshots[0].pixels) / 100);
}

}  // namespace
}  // namespace engine
