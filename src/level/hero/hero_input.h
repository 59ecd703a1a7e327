#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/scene/object.h"
#include "framework/engine_names.h"
#include "framework/messages/msg_type.h"

namespace quib {

class HeroMovementControllor;

// Turns the game pad's messages into the movement's flags, throws apples, and lets an idle hero
// rest.
class RoleController final : public Component {
 public:
  // Seconds without input before the hero rests.
  static constexpr float REST_TIME = 10;

  // Lets go of the direction keys.
  void ResetController();
  // Opens the pause window if the hero is resting.
  void PauseGame();

  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // A key's last press, and the presses since the double-tap window opened.
  struct DoubleData {
    double upTime = 0;
    int number = 0;
  };

  void OnFrame() override;
  void OnLevelInited();
  void OnPadStatus(std::optional<MsgSubType> status);
  void OnKeyDown(std::optional<MsgSubType> key);
  void OnKeyUp(std::optional<MsgSubType> key);
  void OnKeyDouble(std::optional<MsgSubType> key);
  void CountPress(MsgSubType key);
  void HeroAttack();
  void Launch(const Ref<Object>& apple);
  void StartRest();

  Ref<HeroMovementControllor> movement_;
  bool isActive_ = true;
  bool isInited_ = false;
  // The jump key has come up since the last jump.
  bool shouldSendJumpMsg_ = true;
  // For left, right and jump.
  std::array<DoubleData, 3> doubleTimeDic_;
  float curRestTime_ = 0;
  std::int64_t lastFrame_ = 0;
};

}  // namespace quib
