/*
 * Checks the backdrop layers, moving scenery, water and hidden caves that surround play. Most
 * tests build a text map, find a component by its type, run the level and read back positions,
 * material numbers or colours. The backdrop tests depend on order within a frame: layers must
 * already fit the camera in the frame in which it jumps. The cave test instead calls the hero's
 * trigger methods itself, to control the exact order of entering and leaving.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "engine/tilemap/tile_renderer.h"
#include "level/backdrop/background.h"
#include "level/backdrop/background_parallax.h"
#include "level/hero/hide_cave.h"
#include "level/scenery/dressing.h"
#include "level/scenery/moving_scenery.h"
#include "level/scenery/water.h"
#include "tests/support/test_level.h"

namespace quib {
namespace {

// Whether the layer's tiles leave no gap across the view.
bool CoversView(const BackgroundParallax& layer) {
  const Rect view = Camera::Main()->WorldArea();
  const auto tiles = layer.GetObject().GetAllBelow<TileObject>();
  float covered = view.x;
  // Tiles may come in any order, so one pass can miss some. With a view from 0 to 15 and tiles 10
  // wide at 10 and 0, the first pass skips the tile at 10 and reaches 10; the second takes it and
  // reaches 20. As many passes as tiles are enough for any order.
  for (std::size_t pass = 0; pass < tiles.size(); ++pass) {
    for (const auto& tile : tiles) {
      const float left = tile->GetObject().Position().x;
      // The 0.005 forgives rounding at the seams, and the max keeps a tile that lies further left
      // from pulling the covered edge back.
      if (left <= covered + 0.005f) covered = std::max(covered, left + tile->TileWidth());
    }
  }
  return covered >= view.Max().x;
}

TEST(Backdrop, CoversAWideViewAtOnceWhereverTheCameraJumps) {
  TestLevel level("| H\n|" + std::string(400, '#'));
  // A wider screen shows more of the world, so a layer with too few tiles would leave a gap at its
  // side.
  Singleton<Screen>().Resize(2560, 1080);
  for (const float column : {2.0f, 390.0f, 130.0f, 170.0f, 3.0f}) {
    level.PutHeroAt({column, 1});
    // No frame runs between this message and the check, so the layers must have followed by the
    // time Send returns.
    MsgCameraAction::inst().Send(MsgSubType::CAMERA_ACTIVE);
    int rolling = 0;
    for (const auto& layer : level.All<BackgroundParallax>()) {
      if (layer->bgType != BackgroundType::Roll) continue;
      ++rolling;
      EXPECT_TRUE(CoversView(*layer)) << layer->GetObject().name << " at " << column;
    }
    // Without this count the test would pass even if the level held no rolling layer.
    EXPECT_GE(rolling, 3);
  }
}

// What moves the camera after the layers' frame hooks, as the window that starts a level does: in
// its first frame it puts the main camera far off, then sends what the game sends then.
class CameraJump final : public Component {
 public:
  explicit CameraJump(std::function<void()> announce) : announce_(std::move(announce)) {}

 private:
  void OnFrame() override {
    // The exchange gives back the old value, so the first frame goes on and later ones return
    // here.
    if (std::exchange(done_, true)) return;
    Camera::Main()->GetObject().SetPosition({40, -12});
    announce_();
  }

  std::function<void()> announce_;
  bool done_ = false;
};

TEST(Backdrop, LayerStandsInPlaceInTheFrameTheCameraJumps) {
  const std::pair<const char*, std::function<void()>> jumps[] = {
      {"onto the hero as the level starts", [] { Message::Send(MsgType::LEVEL_INITIALIZED); }},
      {"onto a revived hero", [] { MsgCameraAction::inst().Send(MsgSubType::CAMERA_ACTIVE); }},
  };
  for (const auto& [jump, announce] : jumps) {
    TestEngine engine;
    Object::Create("camera").Add<Camera>().GetObject().SetLocalZ(Camera::kStandardZ);
    Object& layer = TestEngine::Make(R"({"components": {"BackgroundParallax": {
      "sortingOrder": 13, "layerOffice": 0.05, "parallaxScale": [-1, -1.277]}}})");
    engine.RunFrames(1);
    Object::Create("jump").Add<CameraJump>(announce);
    engine.RunFrames(1);
    const Vec2 drawn = layer.DrawnWorld().origin;
    engine.RunFrames(1);
    // The camera jumps in one frame and stays put in the next. A layer that caught up a frame late
    // would be drawn at two different places.
    EXPECT_LT(Distance(drawn, layer.DrawnWorld().origin), 1e-4f) << jump;
    // The share 0.65 is the sorting order 13 times the layerOffice 0.05, so a camera at 40 puts
    // the layer at 26.
    EXPECT_NEAR(drawn.x, 0.65f * 40, 1e-3f) << jump;
  }
}

TEST(Backdrop, LayerTakesItsShareOfTheCamerasMotionFromItsNameAndProperties) {
  TestLevel level("| H\n|" + std::string(60, '#'));
  Object& hills = Object::Create("hills_3", &level.Map());
  hills.Add<BackgroundParallax>().Init(level.First<TmxObject>(), {{"layerOffice", "0.1"}});
  level.Run(0.1f);
  const Object& camera = Camera::Main()->GetObject();
  // The 3 in the name times the property 0.1 gives a share of 0.3. Taking that share of the
  // camera's position away leaves a constant, which must be the same after the camera has followed
  // the hero to column 40.
  const float offset = hills.Position().x - 0.3f * camera.Position().x;
  level.PutHeroAt({40, 1});
  level.Run(4);
  EXPECT_NEAR(hills.Position().x - 0.3f * camera.Position().x, offset, 0.01f);

  // A missing second number counts as 0, and three numbers give the zero vector; text that is no
  // number throws.
  EXPECT_EQ(BackgroundParallax::ToV2("0.5,"), Vec2(0.5f, 0));
  EXPECT_EQ(BackgroundParallax::ToV2("1,2,3"), Vec2());
  EXPECT_THROW(BackgroundParallax::ToV2("1,far"), std::invalid_argument);
}

TEST(Backdrop, BuilderLaysOutItsPiecesBelowTheHeroAndTurnsTheSails) {
  TestLevel level("| H\n|###");
  auto builder = std::make_unique<Background>();
  const auto sails = RequireAsset<Sprite>("backdrops/greenfield/sails");
  builder->data.data = {{.sprite = sails, .type = DrawMode::Tiled, .scale = {4, 2}},
                        {.specialType = SpecialBackgroundType::windmill, .subSprites = {sails}}};
  // An entry is a position and an index into the data above. The pieces become children named "0"
  // and "1" in that order. This must be filled in before Add, because the move leaves builder
  // empty.
  builder->info.infos = {{{{1, 0}, 0}, {{5, 0}, 1}}};
  Object& scenery = Object::Create("scenery");
  scenery.Add(std::move(builder));
  level.Run(1);
  EXPECT_NEAR(scenery.Position().y, level.HeroObject().Position().y - 1.92f, 0.05f);
  EXPECT_EQ(scenery.Child("0").Require<SpriteRenderer>().size, Vec2(4, 2));
  EXPECT_NEAR(AngleDelta(0, scenery.Child("1").ChildAt(0).Angle()), -80, 5);
}

TEST(Scenery, CloudLeavesOnTheRightAndComesBackOnTheLeft) {
  TestLevel level("d = DriftingCloud moveSpeed=10\n| H                 d\n|####################");
  const Object& cloud = level.First<TriggerCloud>().GetObject();
  const float start = level.TileOf(cloud).x;
  level.Run(0.2f);
  EXPECT_NEAR(level.TileOf(cloud).x, start + 2, 0.3f);
  // The map's 20 tiles, and 7.8 beyond each end.
  level.Run(3.56f);
  EXPECT_NEAR(level.TileOf(cloud).x, start + 2, 0.6f);
}

TEST(Scenery, SandWellsUpEveryTenSecondsAndSinksAgain) {
  TestLevel level("s = SandGeyser\n| H  s\n|######");
  const Object& sand = level.First<TriggerSand>().GetObject().ChildAt(0);
  // The Vec2 serves as a pair of seconds and height. The samples fall at about 5, 11.5, 15.5 and
  // 21.5 seconds: down, up, down and up again ten seconds after the first time. No wait is as long
  // as the ten idle seconds that bring on rest.
  for (const auto [seconds, height] : {Vec2{5, -5}, {6.5f, 0}, {4, -5}, {6, 0}}) {
    level.Tap(TestLevel::kJump);  // A hero left alone rests, and that pauses the level.
    level.Run(seconds);
    EXPECT_FLOAT_EQ(sand.LocalPosition().y, height);
  }
}

TEST(Scenery, FillerRoundsHalfTilesToEven) {
  TestLevel level("| H\n|######\nat 3,1 Masonry size=1.5x2.5");
  const Object& filler = level.First<chunck>().GetObject();
  // Both 1.5 and 2.5 round to the even 2, so the two scales are equal. Rounding halves up would
  // make the second one larger.
  EXPECT_FLOAT_EQ(filler.Require<Renderer>().material.Number("_ScaleX"), 2.1f);
  EXPECT_FLOAT_EQ(filler.Require<Renderer>().material.Number("_ScaleY"), 2.1f);
  EXPECT_NEAR(filler.LocalPosition().y, 0.64f, 0.001f);
}

TEST(Scenery, PondRipplesForAWhileAndDoesNoHarm) {
  TestLevel level("| H      \n|###~~~###\n|#########");
  const Material& pond = level.First<waveTest>().GetObject().Require<Renderer>().material;
  level.PutHeroAt({4.5f, 2});
  level.Run(0.7f);
  EXPECT_FLOAT_EQ(pond.Number("_WaveHeight"), -1.7f);
  EXPECT_GT(pond.Number("_WaveTime"), 0.5f);
  level.Run(2);
  EXPECT_NEAR(pond.Number("_WaveTime"), 0, 0.03f);
  EXPECT_TRUE(level.hits.empty());

  // The key that walks left leaves it still.
  const float still = pond.Number("_WaveTime");
  Singleton<Input>().PostKey(Key::A, true);
  level.Run(0.3f);
  Singleton<Input>().PostKey(Key::A, false);
  level.Run(0.2f);
  // Compared exactly, since even the first frame of a new ripple would change the number.
  EXPECT_EQ(pond.Number("_WaveTime"), still);
}

TEST(HiddenCave, StaysOpenUntilTheHeroHasLeftEachOfItsAreas) {
  enum Step : std::uint8_t { kEnter, kLeave };
  struct Move {
    Step step;
    int area;  // 0 and 1 belong to the left cave, 2 to the right one
  };
  struct Case {
    std::vector<Move> moves;
    bool leftOpen;
    bool rightOpen;
  };
  // The third case enters the right cave without leaving the left one, and the left one must close
  // all the same. In the last two a count that went below zero would be at 0 after the second
  // entry and leave the cave shut.
  const Case cases[] = {
      {{{kEnter, 0}, {kEnter, 1}, {kLeave, 0}}, true, false},
      {{{kEnter, 0}, {kEnter, 1}, {kLeave, 0}, {kLeave, 1}}, false, false},
      {{{kEnter, 0}, {kEnter, 2}}, false, true},
      // Leaving more often than entering counts no lower than none.
      {{{kEnter, 0}, {kLeave, 0}, {kLeave, 0}, {kEnter, 0}}, true, false},
      {{{kEnter, 0}, {kLeave, 0}, {kLeave, 0}, {kEnter, 0}, {kLeave, 0}}, false, false},
  };
  for (const Case& tried : cases) {
    TestLevel level(
        "|       #####   ####\n"
        "| H     %%%%#   #%%%\n"
        "|###################");
    std::vector<Ref<Collider>> areas;
    for (const Ref<Collider>& collider : level.Map().GetAllBelow<Collider>()) {
      if (collider->GetObject().name == "hideCave") areas.push_back(collider);
    }
    ASSERT_EQ(areas.size(), 2U);
    Object& leftArea = areas[0]->GetObject();
    // A copy under the same parent gives the left cave a second area, and inserting it at 1 yields
    // the numbering that Move uses. leftArea refers to the object, not to a vector element, so it
    // stays valid when the vector grows.
    areas.insert(areas.begin() + 1, Instantiate(leftArea, leftArea.Parent()).Require<Collider>());
    const auto isOpen = [&](const Collider& area) {
      // Three parents up from an area is its cave, and the cave counts as open once its first tile
      // layer is fully transparent.
      const Object& cave = *area.GetObject().Parent()->Parent()->Parent();
      return cave.ChildAt(0).ChildAt(0).Require<TileRenderer>().color.a == 0;
    };

    auto& watcher = level.HeroObject().Require<hideCave>();
    for (const auto [step, area] : tried.moves) {
      step == kEnter ? watcher.OnTriggerEnter(*areas[area]) : watcher.OnTriggerExit(*areas[area]);
    }
    // The colour is read after a second, to give the cover time to finish changing.
    level.Run(1);
    EXPECT_EQ(isOpen(*areas[0]), tried.leftOpen) << tried.moves.size();
    EXPECT_EQ(isOpen(*areas[2]), tried.rightOpen) << tried.moves.size();
  }
}

}  // namespace
}  // namespace quib
