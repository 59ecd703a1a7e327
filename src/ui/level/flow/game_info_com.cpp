/*
 * Fills the card from the game model when it is placed, then again on each item message or player
 * item event, until Dispose takes both kinds of listener off.
 */
#include "ui/level/flow/game_info_com.h"

#include <fmt/format.h>

#include <cmath>

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/running/game_model.h"
#include "framework/messages/message.h"

namespace UI::Game {

using quib::CharEvent;
using quib::CharModel;
using quib::GameModel;

void UIGameInfoCom::OnPlaced() {
  UIGameInfoComBase::OnPlaced();
  txtReadyLevel->SetText(
      quib::LevelCfgManager::inst().GetWorldAndLevelStr(GameModel::inst().CurLevel()));
  UpDataUI();
  quib::Message::AddListener(quib::MsgType::ITEM_CHANGE, {this, &UIGameInfoCom::UpDataUI});
  CharModel::inst().AddListener(CharEvent::ITEM_UPDATE, {this, &UIGameInfoCom::UpDataUI});
}

void UIGameInfoCom::UpDataUI(const quib::Payload& /*ignored*/) {
  GameModel& model = GameModel::inst();
  // Padded to three digits, so 5 lives read x005; a count above 999 keeps all its digits.
  txtReadyLife->SetText(fmt::format("x{:03}", model.CurCharLife()));
  txtReadyBullet->SetText(fmt::format("x{:03}", model.CurLevelApples()));
  // The clock is a float and is rounded here, not cut: 299.6 reads x300.
  txtReadyTime->SetText(fmt::format("x{:03}", std::lround(model.CurLevelTime())));
}

void UIGameInfoCom::Dispose() {
  quib::Message::RemoveListenersOf(this);
  CharModel::inst().RemoveListener(CharEvent::ITEM_UPDATE, {this, &UIGameInfoCom::UpDataUI});
  UIGameInfoComBase::Dispose();
}

}  // namespace UI::Game
