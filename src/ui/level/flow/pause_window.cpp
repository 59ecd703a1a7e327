/*
 * Shows the level's progress, tools and sound switches, and lets the player line up boosts. A
 * click on a boost only marks it in selectItemIdList_; OnHide spends the marked ones and sends
 * ITEM_COLLECT for each, which the HUD turns into the effect. Item messages and events lead back
 * to RefreshItems, so the buttons follow the stock while the menu is open.
 */
#include "ui/level/flow/pause_window.h"

#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/running/game_model.h"
#include "framework/audio/sound_tool.h"
#include "framework/messages/message.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "level/hero/hero_data.h"

namespace quib {
namespace {

constexpr char kPlace[] = "PAUSE";

// The terrain test comes first, so in mid-air a click does nothing, not even offer a purchase. The
// HUD's button asks in the other order and offers it wherever the hero is.
void OnCheckPointClick() {
  if (!LevelAids::HeroStandsOnTerrain()) return;
  if (CharModel::inst().GetItemCnt(ItemType::CHECK_POINT) > 0) {
    LevelAids::PlaceCheckPoint();
  } else {
    MsgExchangeItemAction::inst().Send(ItemType::CHECK_POINT);
  }
}

}  // namespace

PauseWindow::PauseWindow() : PausingWindow(kPlace) {}

void PauseWindow::OnInit() {
  PausingWindow::OnInit();
  InitView();
  InitControl();
}

void PauseWindow::InitView() {
  const GameModel& model = GameModel::inst();
  LevelAids::SetItem(*ui_->btnCheckPoint, ItemType::CHECK_POINT);
  ui_->btnCheckPoint->visible = ui_->btnFindingStar->visible = LevelAids::HasFieldTools();
  RefreshFindingStar();
  if (LevelAids::IsBossLevel()) ui_->state->Select(1);
  LevelAids::FitToSafeArea(*ui_->leftEdge);

  ui_->barProgress->SetValue(model.CurLevelProgress);
  const LevelAids::CheckPointMark mark = LevelAids::GetCheckPointProgress();
  // A progress of 0 counts as no check point, and its bar is hidden.
  ui_->barCheckPoint->visible = mark.progress != 0;
  ui_->barCheckPoint->SetValue(mark.progress);
  ui_->barCheckPoint->checkPoint->state->Select(mark.isActive ? 1 : 0);
  ui_->txtLevel->SetText(LevelCfgManager::inst().GetWorldAndLevelStr(model.CurLevel()));
  ui_->btnMusic->ctrlState->Select(SoundTool::inst().IsMusicMute() ? 1 : 0);
  ui_->btnSound->ctrlState->Select(SoundTool::inst().IsSoundMute() ? 1 : 0);
}

void PauseWindow::InitControl() {
  ui_->btnFindingStar->onClick.Add([] { WinTool::OpenWindow(WindowId::FINDING_STAR); });
  ui_->btnCheckPoint->onClick.Add(&OnCheckPointClick);
  ui_->btnWorldMap->onClick.Add({this, &PauseWindow::ToWorldMap});
  ui_->btnRestart->onClick.Add({this, &PauseWindow::Restart});
  ui_->btnContinue->onClick.Add({this, &PauseWindow::Close});
  ui_->btnMusic->onClick.Add({this, &PauseWindow::ToggleMusic});
  ui_->btnSound->onClick.Add({this, &PauseWindow::ToggleSound});
  itemList_ = LevelAids::FillItemList(*ui_->gameItemList, {this, &PauseWindow::OnItemClick});
  // Read once, after the list is filled; a later change of the list's visibility would not move
  // this state.
  ui_->boosts->Select(ui_->gameItemList->visible ? "shown" : "hidden");

  for (const MsgType type : {MsgType::ITEM_COLLECT, MsgType::ITEM_USE, MsgType::ITEM_CHANGE}) {
    Message::AddListener(type, {this, &PauseWindow::RefreshItems});
  }
  Message::AddListener(MsgType::FINDING_STAR, {this, &PauseWindow::RefreshFindingStar});
  // This listener sits on the player's model and not on Message, so Dispose takes it off by name.
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {this, &PauseWindow::RefreshItems});
}

void PauseWindow::OnShown() {
  PausingWindow::OnShown();
  // The hold has the window's own key and is let go in both OnHide and Dispose, so that a window
  // disposed of without being hidden does not leave the sound held.
  SoundTool::inst().Hold(SoundHold::PauseWindow, true);
  AdTool::inst().ShowIntAd(kPlace);
}

void PauseWindow::OnHide() {
  // The list is emptied before the first item is spent. A refresh set off by the spending then
  // finds nothing chosen, and a second OnHide spends nothing again.
  for (const ItemType type : std::exchange(selectItemIdList_, {})) {
    // The effect is sent only when the item was really taken from the stock, which may have
    // changed since the choice.
    if (CharModel::inst().UseItem(type, 1, kPlace)) {
      Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{type, 1});
    }
  }
  SoundTool::inst().Hold(SoundHold::PauseWindow, false);
  PausingWindow::OnHide();
}

void PauseWindow::Dispose() {
  CharModel::inst().RemoveListener(CharEvent::ITEM_UPDATE, {this, &PauseWindow::RefreshItems});
  SoundTool::inst().Hold(SoundHold::PauseWindow, false);
  PausingWindow::Dispose();
}

void PauseWindow::RefreshItems() {
  for (const auto& button : itemList_) {
    const bool chosen = std::ranges::count(selectItemIdList_, LevelAids::ItemOf(*button)) > 0;
    LevelAids::UpdateListItem(*button, chosen);
  }
  LevelAids::UpdateListItem(*ui_->btnCheckPoint);
}

void PauseWindow::RefreshFindingStar() {
  ui_->btnFindingStar->SetEnabled(LevelAids::CanFindStar());
}

void PauseWindow::OnItemClick(LevelAids::ItemButton& button) {
  const ItemType type = LevelAids::ItemOf(button);
  // With none in stock the click offers a purchase and leaves the choice as it was.
  if (CharModel::inst().GetItemCnt(type) <= 0) {
    MsgExchangeItemAction::inst().Send(type);
    return;
  }
  // Works as a toggle: erase returns how many entries it removed, so 0 means the item was not
  // chosen yet and is added. A type is therefore in the list at most once, and closing spends one
  // of it.
  if (std::erase(selectItemIdList_, type) == 0) selectItemIdList_.push_back(type);
  RefreshItems();
}

void PauseWindow::Restart() {
  Close();
  GameController& controller = GameController::GetSingleton();
  // Reported before EnterLevel starts the level anew, while the hero of the abandoned run can
  // still give its position.
  controller.SendEventLevelRestart(HeroData::This()->GetObject().Position(), "pause");
  controller.EnterLevel(GameModel::inst().CurLevel(), true);
}

void PauseWindow::ToWorldMap() {
  // Let go while the window holds it, the level's theme ends unheard instead of coming back.
  SoundTool::inst().StopBGM();
  Close();
  GameController::GetSingleton().ToLobby(false);
}

void PauseWindow::ToggleMusic() {
  SoundTool::inst().SwitchMusicMute();
  // State 1 is the muted look. It is read back after the switch, so the button shows what
  // SoundTool holds.
  ui_->btnMusic->ctrlState->Select(SoundTool::inst().IsMusicMute() ? 1 : 0);
}

void PauseWindow::ToggleSound() {
  SoundTool::inst().SwitchSoundMute();
  ui_->btnSound->ctrlState->Select(SoundTool::inst().IsSoundMute() ? 1 : 0);
}

}  // namespace quib
