#pragma once

#include <array>

#include "framework/window/window_extend.h"
#include "skins/Lobby/UISelectWorldFrame.h"

namespace quib {

// The world chooser: a tap moves the hero's token to a world and enters the lobby there.
class SelectWorldWindow final : public SkinnedWindow<UI::Lobby::UISelectWorldFrame> {
 public:
  // Seconds without a press after which a hand points at the newest world.
  static constexpr double UNCONTROL_TIME = 5;

  SelectWorldWindow();

 private:
  static constexpr int kWorlds = 6;

  void OnInit() override;
  void OnUpdate() override;
  void InitView();
  void SetHeroPos(int world);
  void ShowGuideHint() const;
  void OnWorldClick(int world);
  void MoveHero(int world, const Action& onComplete);
  void Enter(int world);

  std::array<Ref<Panel>, kWorlds> worldNodes_;
  // The world that the token stands on.
  int heroWorld_ = -1;
  double lastPressTime_;
  bool isInTutorial_ = false;
  bool isMoving_ = false;
};

}  // namespace quib
