#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/config/cfg_managers.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tilemap/map_object.h"
#include "engine/widgets/widget.h"
#include "framework/defs/layer_type.h"
#include "framework/defs/window_id.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"
#include "tests/support/test_engine.h"
#include "tools/playtest/player.h"
#include "tools/playtest/playtest.h"
#include "world/bosses/boss_module.h"
#include "world/monsters/modules/hit_points.h"
#include "world/monsters/monster_state_controller.h"
#include "world/triggers/boss_portal.h"

namespace quib {
namespace {

using namespace engine;

// The buttons down the HUD's left edge, which no one in a boss's arena may pass behind.
constexpr const char* kLeftColumn[] = {"btnPause", "btnCheckPoint", "btnFindingStar"};

// A ray that starts inside a collider hits it at once.
bool InRock(Vec2 point) {
  const RayHit hit = Raycast(point, {0, -1}, 0.01f, LayerMask::Of(LayerType::GroundNormal));
  return hit && hit.distance == 0;
}

// The boss, once its modules have arrived as it first came into view; a course's other monsters
// come before it in the map.
Ref<MonsterStateController> FindBoss(const Object& map) {
  for (const auto& monster : map.GetAllBelow<MonsterStateController>()) {
    if (monster->GetObject().Get<MonsterBuff_Boss>()) return monster;
  }
  return nullptr;
}

// Every frame that the camera spends over the arena, looks at what lies under each button of the
// column: never the hero's body nor, by the left wall, the boss's; and, where the arena is no wider
// than the view, only the wall itself, on a grid across the button.
class ColumnWatch : public Tracked {
 public:
  explicit ColumnWatch(int levelId) : levelId_(levelId) {}

  void Look() {
    const GameController& controller = GameController::GetSingleton();
    const Ref<Camera> camera = Camera::Main();
    const auto map = controller.GetTiledMap();
    if (controller.LevelId() != levelId_ || !map || !camera || !HeroData::This()) return;
    const GameConfigLevel& level = *LevelCfgManager::inst().GetLevelConfig(levelId_);
    const float x = camera->GetObject().Position().x;
    if (x < level.CameraMinXIn || x > level.CameraMaxXIn) return;
    ++framesOverArena;

    // On a screen narrower than the arena the camera follows the hero and may leave the boss at
    // the view's edge: the boss counts only while the camera stands by the left wall.
    const float unzoomedWidth = 2 * Camera::kStandardHalfHeight * Singleton<Screen>().Aspect();
    const bool wholeArenaInView = unzoomedWidth >= level.CameraMaxXIn - level.CameraMinXIn;
    const bool atLeftWall = wholeArenaInView || x < level.CameraMinXIn + unzoomedWidth / 2 + 0.01f;
    std::vector<const Collider*> bodies{&HeroData::This()->GetObject().Require<Collider>()};
    const auto boss = FindBoss(map->GetObject());
    NoteHitPoints(map->GetObject(), boss);
    if (boss && atLeftWall) bodies.push_back(&boss->GetObject().Require<Collider>());
    for (const char* path : kLeftColumn) {
      const Ref<Widget> button = playtest::FindWidget(WindowId::GAME, path);
      if (!button || !button->Showing()) continue;
      ++buttonsSeen;
      const auto under = [&](Vec2 share) {
        return camera->ScreenToWorld(button->LocalToStage(button->Size() * share));
      };
      const Vec2 topLeft = under({0, 0});
      const Vec2 bottomRight = under({1, 1});
      const Rect area = Rect::Between({topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y});
      for (const Collider* body : bodies) {
        if (body->Bounds().Overlaps(area))
          Note(path, body->GetObject().name, body->Bounds().Centre());
      }
      if (!wholeArenaInView) continue;
      constexpr int kGrid = 5;
      for (int i = 0; i < kGrid * kGrid; ++i) {
        const Vec2 point = under({(i % kGrid + 0.5f) / kGrid, (i / kGrid + 0.5f) / kGrid});
        if (!InRock(point)) {
          Note(path, "open ground", point);
          break;
        }
      }
    }
  }

  int framesOverArena = 0;
  int buttonsSeen = 0;
  // The boss's hit points when it first has them, and those that the gate gives the boss's bar.
  int bossHp = 0;
  int gateHp = 0;
  int faultCount = 0;
  std::vector<std::string> faults;

 private:
  void NoteHitPoints(const Object& map, const Ref<MonsterStateController>& boss) {
    for (const auto& portal : map.GetAllBelow<MapItemPortal>()) {
      if (portal->isBossEnterPortal) gateHp = portal->hp;
    }
    const auto hp = boss ? boss->GetObject().Get<MonsterBuff_Hp>() : nullptr;
    if (hp && bossHp == 0) bossHp = hp->getCurHp();
  }

  void Note(const char* button, std::string_view what, Vec2 where) {
    if (++faultCount <= 5)
      faults.push_back(fmt::format("{} over {} at {:.2f},{:.2f}", button, what, where.x, where.y));
  }

  int levelId_;
};

class BossArena : public testing::TestWithParam<std::tuple<int, const char*>> {};

// Whatever the camera does in the fight (stays, follows, rises with the hero, zooms in on the boss
// as it appears), the column stands over the arena's left wall and over neither fighter. And the
// boss's bar, which fills from the gate's hit points, counts the boss's own: else it empties before
// the boss dies, or stays part full after it.
TEST_P(BossArena, KeepsTheHudsLeftColumnClearAndItsBossBarTrue) {
  const auto [levelId, screen] = GetParam();
  const auto route =
      engine::ReadFile(engine::TestSourcePath(fmt::format("routes/{}.play", levelId)));
  ASSERT_TRUE(route);

  ColumnWatch watch(levelId);
  playtest::Playtest game({.size = *PixelSize::Parse(screen), .beforeStart = [&] {
                             Engine::Current().Schedule(Phase::EndOfFrameRoutines,
                                                        {&watch, &ColumnWatch::Look});
                           }});
  game.Run(*route);

  EXPECT_GT(watch.framesOverArena, 300) << "the route hardly shows the arena";
  EXPECT_GE(watch.buttonsSeen, watch.framesOverArena) << "the pause button is always there";
  EXPECT_EQ(watch.faultCount, 0) << fmt::format("{}", fmt::join(watch.faults, "; "));
  EXPECT_GT(watch.bossHp, 0) << "the boss never showed its hit points";
  EXPECT_EQ(watch.gateHp, watch.bossHp) << "the gate's hit points";
}

INSTANTIATE_TEST_SUITE_P(
    Level, BossArena,
    testing::Values(std::tuple{120, "1280x720"}, std::tuple{220, "1280x720"},
                    std::tuple{320, "1280x720"}, std::tuple{420, "1280x720"},
                    std::tuple{520, "1280x720"}, std::tuple{121, "1280x720"},
                    std::tuple{221, "1280x720"}, std::tuple{321, "1280x720"},
                    std::tuple{421, "1280x720"}, std::tuple{521, "1280x720"},
                    // The stored routes of the long courses win only on the screen they were found
                    // on; those of the arenas alone play out on the narrowest and widest shapes.
                    std::tuple{121, "800x600"}, std::tuple{221, "800x600"},
                    std::tuple{321, "800x600"}, std::tuple{421, "800x600"},
                    std::tuple{521, "800x600"}, std::tuple{121, "2340x1080"},
                    std::tuple{221, "2340x1080"}, std::tuple{321, "2340x1080"},
                    std::tuple{421, "2340x1080"}, std::tuple{521, "2340x1080"}),
    [](const auto& info) {
      return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
    });

}  // namespace
}  // namespace quib
