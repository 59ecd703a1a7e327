#pragma once

#include <vector>

#include "skins/Game/UIPauseFrame.h"
#include "ui/level/level_aids.h"
#include "ui/level/pausing_window.h"

namespace quib {

// The pause menu. Boosts chosen in it are spent when it closes, whichever way.
class PauseWindow : public PausingWindow<UI::Game::UIPauseFrame> {
 public:
  PauseWindow();
  void Dispose() override;

  void ToggleMusic();
  void ToggleSound();

 protected:
  void OnInit() override;
  void OnShown() override;
  void OnHide() override;

 private:
  void InitView();
  void InitControl();
  void RefreshItems();
  void RefreshFindingStar();
  void OnItemClick(LevelAids::ItemButton& button);
  void Restart();
  void ToWorldMap();

  std::vector<Ref<LevelAids::ItemButton>> itemList_;
  // In the order of choice.
  std::vector<ItemType> selectItemIdList_;
};

}  // namespace quib
