/*
 * Opens and closes a boss room's portals and sets the camera limits to match. The death of a boss
 * activates both ends of an exit portal. A completed transfer applies the level's outer limits for
 * an exit; for an entrance it closes Out, announces the boss with hp and index, and applies the
 * inner limits.
 */
#include "world/triggers/boss_portal.h"

#include "data/config/cfg_managers.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/messages/typed_messages.h"
#include "level/controller/game_controller.h"
#include "level/controller/level_camera.h"

namespace quib {
namespace {

// The member pointers let one function read either pair of limits. A level without a config leaves
// the camera as it was.
void LimitCamera(float GameConfigLevel::* maxX, float GameConfigLevel::* minX) {
  const int levelId = GameController::GetSingleton().LevelId();
  const GameConfigLevel* level = LevelCfgManager::inst().GetLevelConfig(levelId);
  if (!level) return;
  Camera::Main()->GetObject().Require<CameraController>().SetCameraLimit(level->*maxX,
                                                                         level->*minX);
}

}  // namespace

void MapItemPortal::Describe(Fields<MapItemPortal>& fields) {
  fields.Add("isBossExitPortal", &MapItemPortal::isBossExitPortal)
      .Add("isBossEnterPortal", &MapItemPortal::isBossEnterPortal)
      .Add("In", &MapItemPortal::In)
      .Add("Out", &MapItemPortal::Out)
      .Add("hp", &MapItemPortal::hp)
      .Add("index", &MapItemPortal::index);
}

void MapItemPortal::CheckContent() const {
  if (!In || !Out) throw std::invalid_argument("In and Out must be set");
}

void MapItemPortal::OnCreate() {
  Message::AddListener(MsgType::BOSS_DEAD, {this, &MapItemPortal::OnBossDead});
}

// The listener is bound to this object, so it must not outlive it.
void MapItemPortal::OnDestroy() { Message::RemoveListenersOf(this); }

void MapItemPortal::OnBossDead() {
  if (!isBossExitPortal) return;
  In->SetActive(true);
  Out->SetActive(true);
}

void MapItemPortal::OnTransferComplete() const {
  if (isBossExitPortal) {
    LimitCamera(&GameConfigLevel::CameraMaxXOut, &GameConfigLevel::CameraMinXOut);
    AnalyticsTool::EventBuild("BossAppear");
  }
  // The two flags are tested separately, so a portal with both set ends up with the inner limits.
  if (isBossEnterPortal) {
    Out->SetActive(false);
    MsgBossAppear::inst().Send(hp, index);
    LimitCamera(&GameConfigLevel::CameraMaxXIn, &GameConfigLevel::CameraMinXIn);
  }
}

REGISTER_COMPONENT(MapItemPortal);

}  // namespace quib
