// What the HUD makes of items that are collected, used or bought, and its counters.
#include <fmt/format.h>

#include <algorithm>

#include "data/config/game_config.h"
#include "data/config/level_records.h"
#include "data/lang/lang_proxy.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "data/running/game_model.h"
#include "framework/defs/analytics_place.h"
#include "framework/messages/message.h"
#include "framework/messages/typed_messages.h"
#include "level/hero/hero_data.h"
#include "ui/common/item_display.h"
#include "ui/level/hud/game_window.h"

namespace quib {
namespace {

// A bag brings this many apples and also sets the level's limit to this number.
constexpr int kBagCapacity = 30;
// Taken stars are recorded as the level items 800 to 802.
constexpr int kFirstStarId = 800;

// The hearts shown are the one that the hero plays on and each spare life, so that a living hero
// never shows none.
constexpr int kHeartInPlay = 1;
constexpr float kGemFlightSeconds = 0.63f;
constexpr float kGemPulseSeconds = 0.12f;
constexpr Vec2 kGemPulseScale{1.2f, 1.2f};

// The limit is set before the sum is cut to it; the other way round, a bag's apples would be lost
// to the old limit. With 5 of 10, a bag gives min(5 + 30, 30) = 30, while a single apple gives 6.
// At 10 of 10 a single apple adds nothing.
void AddBullets(int count, bool comeInABag) {
  GameModel& model = GameModel::inst();
  if (comeInABag) model.SetCurLevelMaxApples(kBagCapacity);
  model.SetCurLevelApples(std::min(model.CurLevelApples() + count, model.CurLevelMaxApples()));
}

// A bag is worth using while the limit is below the configured maximum or the apples are below the
// limit. It is refused only when neither holds.
bool HasRoomForBag() {
  GameModel& model = GameModel::inst();
  return model.CurLevelMaxApples() < model.levelCfg()->nMaxBulletGetCnt ||
         model.CurLevelApples() < model.CurLevelMaxApples();
}

std::string ThreeDigits(int count) { return fmt::format("{:03}", count); }

// The gem moves by its offset, so that it keeps its anchored place.
Vec2 OffsetTo(const Widget& gem, const Widget& place) {
  return place.Box().Centre() - gem.Box().Centre();
}

// Starts from the gem's present offset, so a new glide goes on from where the last one left it.
Tween Glide(Widget& gem, Vec2 offset) {
  return TweenValue(gem, gem.offset, offset, kGemFlightSeconds,
                    [&gem](Vec2 value) { gem.offset = value; });
}

}  // namespace

void GameWindow::OnCollectItem(const ItemCollectInfo& item) {
  AddItem(item.itemType, item.itemValue, item.starIndex);
}

void GameWindow::AddItem(ItemType type, int count, int starIndex) {
  // Runs ahead of the switch, so item types that have no case below are still counted for
  // achievements.
  AchievementManager::CheckAchievement(AchievementType::itemCollect, count, static_cast<int>(type));
  GameModel& model = GameModel::inst();
  switch (type) {
    case ItemType::COIN:
      // Coins are kept in two places: the player's stock, and the level's own tally on the next
      // line.
      CharModel::inst().AddItemCnt(ItemType::COIN, count, EnumName(AnalyticsPlace::CollectInGame));
      model.SetCurLevelCoins(model.CurLevelCoins() + count);
      break;
    // Two or more apples at once are treated as a bag and set the limit to 30; a single apple
    // leaves the limit alone.
    case ItemType::BULLET: AddBullets(count, count >= 2); break;
    case ItemType::BULLET_BAG: AddBullets(kBagCapacity, true); break;
    // Only the field changes here. The clock's label and the model follow at the next RefreshTime.
    case ItemType::TIME: time_ += static_cast<float>(count); break;
    case ItemType::LIFE: model.SetCurCharLife(model.CurCharLife() + count); break;
    case ItemType::STAR: AddStar(count, starIndex); break;
    default: break;
  }
  UpDataUI(type);
}

void GameWindow::AddStar(int count, int starIndex) {
  GameModel& model = GameModel::inst();
  // A true answer is taken as already recorded, so the same star is not counted twice. Star index
  // 2 is looked up as 802.
  if (model.SetLevelItemGot(kFirstStarId + starIndex)) return;
  model.SetCurLevelStars(model.CurLevelStars() + count);
  OfferFindingStar(LevelAids::CanFindStar());
}

void GameWindow::OnUseItem(const ItemCollectInfo& item) {
  GameModel& model = GameModel::inst();
  if (item.itemType == ItemType::TIME) {
    time_ += static_cast<float>(item.itemValue);
    // Shown at once, without waiting for a tick; this also takes the warning away if the time is
    // no longer under the limit.
    RefreshTime();
  } else if (item.itemType == ItemType::BULLET && model.CurLevelApples() > 0) {
    model.SetCurLevelApples(model.CurLevelApples() - 1);
  }
  UpDataUI({});
}

void GameWindow::OnItemClick(LevelAids::ItemButton& button) {
  const ItemType type = LevelAids::ItemOf(button);
  if (CharModel::inst().GetItemCnt(type) <= 0) {
    MsgExchangeItemAction::inst().Send(type);
  } else if (type != ItemType::BULLET_BAG || HasRoomForBag()) {
    // Spending and effect are separate: the item leaves the stock here, and the message brings it
    // back to this window's OnCollectItem, which applies it. A bag without room gets this far in
    // neither respect and stays in stock.
    CharModel::inst().UseItem(type, 1, EnumName(AnalyticsPlace::LevelItemManulUse));
    Message::Send(MsgType::ITEM_COLLECT, ItemCollectInfo{type, 1});
  }
}

void GameWindow::OnBtnCheckPointClick() {
  if (CharModel::inst().GetItemCnt(ItemType::CHECK_POINT) <= 0) {
    MsgExchangeItemAction::inst().Send(ItemType::CHECK_POINT);
  } else if (LevelAids::HeroStandsOnTerrain()) {
    LevelAids::PlaceCheckPoint();
  }
}

// The finder goes off just before the star that it found is counted: at two, that was the last.
void GameWindow::FindingStar() {
  OfferFindingStar(!HeroData::This()->isFindingStar && GameModel::inst().CurLevelStars() != 2);
}

void GameWindow::OfferFindingStar(bool enabled) {
  ui_->btnFindingStar->SetEnabled(enabled);
  enabled ? ui_->findingStarBtn->Play(Transition::kForever, 0) : ui_->findingStarBtn->Stop();
}

// The counters are rewritten on every call; the argument only decides what happens to the gems.
// COIN may start an exchange, and the GEM change that follows one starts the flight. Otherwise an
// empty argument or GEM prints the gem count, unless a flight is still on its way.
void GameWindow::UpDataUI(std::optional<ItemType> changed) {
  GameModel& model = GameModel::inst();
  ui_->txtGem->SetText(ThreeDigits(CharModel::inst().GetItemCnt(ItemType::GEM)));
  ui_->txtCoin->SetText(ThreeDigits(CharModel::inst().GetItemCnt(ItemType::COIN)));
  ui_->txtLife->SetText(ThreeDigits(model.CurCharLife() + kHeartInPlay));
  ui_->txtBullet->SetText(
      fmt::format("{:03}/{:03}", model.CurLevelApples(), model.CurLevelMaxApples()));
  ui_->comStarPro->ctrlStarCnt->Select(model.CurLevelStars());
  ui_->btnAttack->visible = model.CurLevelApples() > 0;
  for (const auto& button : itemList_) LevelAids::UpdateListItem(*button);
  LevelAids::UpdateListItem(*ui_->btnCheckPoint);

  if (changed == ItemType::COIN) {
    ExchangeCoins();
  } else if (changed == ItemType::GEM && std::exchange(isExchangeGemSuccess_, false)) {
    // The condition clears the flag as it tests it, so one exchange leads to one flight.
    FlyGemFromCoins();
  } else if ((!changed || changed == ItemType::GEM) && !isAnimPlaying_) {
    ShowHeld(*ui_->comGEM->txtCnt, ItemType::GEM);
  }
}

// The exchange comes back through UpDataUI twice: for the coins it takes, then for the gems.
void GameWindow::ExchangeCoins() {
  // The coin update sent by the exchange leads back here with the flag still set. Without the
  // first test the exchange could start again inside itself.
  if (isExchangeGemSuccess_ || !CharModel::inst().IsCanExchange()) return;
  // Both flags go up before the exchange, because UpDataUI needs them to sort out the updates that
  // arrive during the call.
  isExchangeGemSuccess_ = isAnimPlaying_ = true;
  CharModel::inst().ExchangeExtraCoinToGem();
  GameModel::inst().SetCurLevelGem(GameModel::inst().CurLevelGem() + 1);
}

void GameWindow::FlyGemFromCoins() {
  Widget& gem = *ui_->effGem;
  // Ends an earlier flight or pulse, which would go on writing the same offset and scale.
  KillTweens(gem);
  gem.visible = true;
  gem.offset = OffsetTo(gem, *ui_->txtCoin);
  // An empty offset is the gem's anchored place, so it flies there from the coin counter.
  Glide(gem, {});
  // Says why the coins went back to nothing while the gem flies from them to the gems.
  ui_->txtCoinToGem->SetText(LangProxy::inst().getText(
      "LB_Coins_To_Gem", "n", std::to_string(GameDefine::CONFIG_CONSTANT().RATE_COIN_TO_GEM)));
  ui_->txtCoinToGem->visible = true;
  // The pulse waits out the 0.63 seconds of flight, then two loops of 0.12 take the scale to 1.2
  // and back to 1. The flight to the counter thus starts about 0.87 seconds after the first one.
  TweenValue(gem, Vec2{1, 1}, kGemPulseScale, kGemPulseSeconds,
             [&gem](Vec2 value) { gem.scale = value; })
      .SetDelay(kGemFlightSeconds)
      .SetLoops(2, TweenLoop::PingPong)
      .OnComplete({this, &GameWindow::FlyGemToCounter});
}

void GameWindow::FlyGemToCounter() {
  // Runs last, when the reward animation is over. Lowering isAnimPlaying_ lets later updates print
  // the gem count again, and ShowHeld catches up with the gem held back until now.
  const Action counted{this, [this] {
                         ui_->comGEM->txtCntAddEff->visible = isAnimPlaying_ = false;
                         ui_->txtCoinToGem->visible = false;
                         ShowHeld(*ui_->comGEM->txtCnt, ItemType::GEM);
                       }};
  // Holds its own copy of the action above, since both are called after this method has returned.
  const Action landed{this, [this, counted] {
                        ui_->effGem->visible = false;
                        // Back to the anchored place once hidden, so the next flight measures from
                        // there.
                        ui_->effGem->offset = {};
                        ui_->comGEM->reward->Play(counted);
                      }};
  ui_->comGEM->txtCntAddEff->visible = true;
  ui_->comGEM->txtCntAddEff->SetText("+1");
  ui_->comGEM->addNum->Play();
  Glide(*ui_->effGem, OffsetTo(*ui_->effGem, *ui_->effGemTarget)).OnComplete(landed);
}

}  // namespace quib
