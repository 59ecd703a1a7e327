/*
 * Drives one level's button through the child and controller names that the map buttons share.
 * Each setter looks its part up by name and changes it there, so the state lives in the button and
 * GetCtrlState reads it back. A button must therefore have every part that is asked for, as the
 * lookups are not checked for null.
 */
#include "ui/lobby/level_point.h"

#include <algorithm>

#include "data/config/level_records.h"
#include "data/progress/level_info.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/graph.h"
#include "engine/widgets/label.h"
#include "engine/widgets/transition.h"
#include "ui/lobby/chest.h"

namespace quib {
namespace {

constexpr float kChestScale = 0.6f;

}  // namespace

// The config is kept by address, so it must outlive this object.
LevelPoint::LevelPoint(Ref<Button> button, const GameConfigLevel& config)
    : button_(std::move(button)), config_(&config) {
  button_->name = std::to_string(config.nId);
  button_->FindChild("txtIndex").As<Label>()->SetText(std::to_string(config.nWorldLevel));
}

LEVEL_POINT_STATE LevelPoint::GetCtrlState() const {
  return static_cast<LEVEL_POINT_STATE>(button_->FindController("ctrlState")->SelectedIndex());
}

// The enum value is used as the page index, so the order of LEVEL_POINT_STATE must match the order
// of the controller's pages.
void LevelPoint::SetCtrlState(LEVEL_POINT_STATE state) const {
  button_->FindController("ctrlState")->Select(static_cast<int>(state));
}

// Counts out of range take the nearest page: -1 shows page 0.
void LevelPoint::SetCtrlStar(int stars) const {
  button_->FindController("ctrlStarPro")->Select(std::clamp(stars, 0, kStarsPerLevel));
}

// The level number shows only on ordinary points.
void LevelPoint::SetCtrlType(LEVEL_TYPE type) const {
  button_->FindController("ctrlType")->Select(static_cast<int>(type));
  button_->FindChild("txtIndex")->visible = type == LEVEL_TYPE::POINT;
}

void LevelPoint::SetBossActive(bool isShow) const {
  if (isShow) {
    button_->FindTransition("bossEffect")->Play();
  } else {
    button_->FindChild("bossGroup")->visible = false;
  }
}

Ref<Object> LevelPoint::SetRewardBox() const {
  return PlaceChest(*config_, *button_->FindChild("rewardBoxPoint").As<Graph>(), kChestScale);
}

Ref<Object> LevelPoint::RewardsBox() const {
  return button_->FindChild("rewardBoxPoint").As<Graph>()->Hosted();
}

// The point's position is relative to the button, so the two add up: a button at (300, 200) with
// its point at (20, 10) gives (320, 210).
Vec2 LevelPoint::GetHeroPos() const {
  return button_->Position() + button_->FindChild("point")->Position();
}

}  // namespace quib
