/*
 * Holds the inventory as a list of type and count pairs and mirrors it into the preferences.
 * AddItemCnt and UseItem both go through ChangeCount, which alters the number, and then Announce,
 * which reports to analytics, tells the listeners and stores the list. The constructor restores
 * the inventory and the play time and subscribes to the reward and exchange messages, whose
 * handlers grant items or open windows. InitConfigItem depends on that restored list to tell a new
 * player from a returning one.
 */
#include "data/player/char_model.h"

#include <algorithm>
#include <cmath>

#include "data/config/game_config.h"
#include "data/links.h"
#include "data/player/res_lack.h"
#include "data/saturate.h"
#include "engine/core/text.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/core/time_manager.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"
#include "framework/messages/typed_messages.h"
#include "framework/save/stored_dictionary.h"
#include "framework/window/win_tool.h"

namespace quib {
namespace {

constexpr int kMillisecondsPerSecond = 1000;
constexpr int64_t kLastPossibleTime = 253'402'300'799;  // the end of the year 9999

std::string UsedKey(ItemId itemType) {
  return PrefsKey::IS_NOT_FREE_ITEM + std::to_string(itemType.value);
}

// Empty for a number that is no item type.
std::string AnalyticsName(ItemId itemType) {
  std::string name = EnumName(static_cast<ItemType>(itemType.value));
  // The round trip shows whether the number has an enumerator: only a real name converts back.
  return EnumFromName<ItemType>(name) ? name : "";
}

}  // namespace

CharModel::CharModel() {
  PrefsManager& prefs = PrefsManager::inst();
  // With nothing stored the list stays empty, which InitConfigItem takes as the sign of a new
  // player.
  if (const std::string stored = prefs.GetString(PrefsKey::CHAR_ITEM); !stored.empty()) {
    dicItem_ = JsonUtlis::JsonToDic<int, int>(stored);
  }

  playTime_ = std::max(prefs.GetInt(PrefsKey::GAME_TIME), 0);
  const float played = static_cast<float>(playTime_) / kMillisecondsPerSecond;
  // The delay is what earlier runs have left of the threshold: if that were 300 seconds, 120000
  // stored milliseconds would leave 180.
  TimeManager::Add(GameDefine::APP_AD_SHOW_UNLOCK_PLAY_TIME - played,
                   {this, [] { DataLinks::Get().unlockAd(); }}, false);

  // These three are in the file from the first run on.
  prefs.SetBool(PrefsKey::IS_FREE_REVIVE, IsFreeRevive.Get());
  IsCheckedTutorial.Set(IsCheckedTutorial.Get());
  IsShowedStory.Set(IsShowedStory.Get());

  Message::AddListener(MsgType::CLAIM_REWARD, {this, &CharModel::OnClaimReward});
  Message::AddListener(MsgType::EXCHANGE_ITEM, {this, &CharModel::OnExchangeItem});
}

void CharModel::InitConfigItem(const std::vector<GameConfigInit>& inits) {
  // Spending never removes an entry, it only lowers the count to 0. A player who has used up
  // everything therefore still has a list and is not granted the rows again.
  if (!dicItem_.empty()) return;
  for (const GameConfigInit& init : inits) {
    AddItemCnt(init.itemId, init.itemValue, EnumName(AnalyticsPlace::Init));
  }
  SaveItemData();
}

int CharModel::GetItemCnt(ItemId itemType) const {
  const auto entry = std::ranges::find(dicItem_, itemType.value, &Entry::first);
  return entry == dicItem_.end() ? 0 : entry->second;
}

bool CharModel::AddItemCnt(ItemId itemType, int cnt, std::string_view source) {
  ChangeCount(itemType, cnt);
  Announce(AnalyticsDefine::ITEM_PRODUCE, itemType, cnt, source);
  return true;
}

void CharModel::ClaimReward(ItemId itemType, int value, std::string_view source) {
  AddItemCnt(itemType, value, source);
}

bool CharModel::UseItem(ItemId itemType, int cnt, std::string_view source, bool isUse) {
  // A price of 0 succeeds even for a type that was never held, without a tip, an announcement or a
  // used flag.
  if (cnt == 0) return true;
  const auto entry = std::ranges::find(dicItem_, itemType.value, &Entry::first);
  if (entry == dicItem_.end() || entry->second < cnt) {
    WinTool::ShowResLack(itemType);
    return false;
  }
  if (!isUse) return true;
  // Widened before the sign changes, because negating the lowest int would overflow.
  ChangeCount(itemType, -int64_t{cnt});
  Announce(AnalyticsDefine::ITEM_CONSUME, itemType, cnt, source);
  PrefsManager::inst().SetBool(UsedKey(itemType), true);
  return true;
}

bool CharModel::HasUsedItem(ItemId itemType) const {
  return PrefsManager::inst().GetBool(UsedKey(itemType));
}

void CharModel::ChangeCount(ItemId itemType, int64_t change) {
  const auto found = std::ranges::find(dicItem_, itemType.value, &Entry::first);
  // A new type is appended with count 0, which may move the whole list in memory, so keep no
  // reference to an entry across this call.
  Entry& entry = found != dicItem_.end() ? *found : dicItem_.emplace_back(itemType.value, 0);
  // The count stays between 0 and the largest int: 3 with a change of -5 gives 0.
  entry.second = std::max(SaturatingAdd(entry.second, change), 0);
}

void CharModel::Announce(const char* event, ItemId itemType, int cnt, std::string_view source) {
  // Coins are left out of analytics, but their changes still reach the listeners and the store.
  if (itemType != ItemType::COIN) {
    AnalyticsTool::EventBuild(event, {{AnalyticsDefine::SOURCE, source},
                                      {AnalyticsDefine::TYPE, AnalyticsName(itemType)},
                                      {AnalyticsDefine::VOL, cnt}});
  }
  // The count has already changed when the listeners run. They may change items in turn, and
  // StoreItems comes after them so that it writes the final state.
  SendEvent(CharEvent::ITEM_UPDATE, itemType.value);
  StoreItems();
  // What is picked up in play is saved with the level's result, or at a pause.
  if (source != EnumName(AnalyticsPlace::CollectInGame)) PrefsManager::inst().SaveSoon();
}

int CharModel::GemsForCoins() const {
  const int rate = GameDefine::CONFIG_CONSTANT().RATE_COIN_TO_GEM;
  // Integer division drops the remainder: 250 coins at a rate of 100 give 2 gems. A rate of 0 or
  // less gives none instead of a division by zero.
  return rate > 0 ? GetItemCnt(ItemType::COIN) / rate : 0;
}

bool CharModel::IsCanExchange() const { return GemsForCoins() > 0; }

bool CharModel::ExchangeExtraCoinToGem() {
  const int gems = GemsForCoins();
  if (gems <= 0) return false;
  const std::string source = EnumName(AnalyticsPlace::CoinExchange);
  // Takes only the coins that make whole gems: of 250 at a rate of 100, 200 go and 50 stay. The
  // gems are added only if the coins were taken.
  return UseItem(ItemType::COIN, gems * GameDefine::CONFIG_CONSTANT().RATE_COIN_TO_GEM, source) &&
         AddItemCnt(ItemType::GEM, gems, source);
}

void CharModel::SaveItemData() {
  StoreItems();
  PrefsManager::inst().SaveSoon();
}

void CharModel::StoreItems() {
  PrefsManager::inst().SetString(PrefsKey::CHAR_ITEM, JsonUtlis::DicToJson(dicItem_));
}

void CharModel::SavePlayTime() {
  // playTime_ stays at the total of earlier runs, and this run is added to it anew at each call,
  // so repeated saves count nothing twice: 60000 stored before and 5.5 seconds now give 65500.
  const int64_t thisRun = std::llrint(Time().unscaledNow * kMillisecondsPerSecond);
  PrefsManager::inst().SetInt(PrefsKey::GAME_TIME, SaturatingAdd(playTime_, thisRun));
}

int64_t CharModel::GetRecoverVitalityTime() const {
  // Kept as text because the int preferences are too narrow for such times. Text that is no
  // number, a negative time and one past the limit all read as 0, which means that no period is
  // running.
  const std::string stored = PrefsManager::inst().GetString(PrefsKey::CHAR_RECOVER_SPRITE_TIME);
  const int64_t time = ParseInt64(stored).value_or(0);
  return time >= 0 && time <= kLastPossibleTime ? time : 0;
}

void CharModel::SavaRecoverVitalityTime(int64_t time) {
  PrefsManager::inst().SetString(PrefsKey::CHAR_RECOVER_SPRITE_TIME, std::to_string(time));
}

void CharModel::OnClaimReward(const Payload& payload) {
  const auto* shared = payload.TryAs<const MsgClaimRewardAction*>().value_or(nullptr);
  if (!shared) return;
  const MsgClaimRewardAction claim = *shared;  // An ITEM_UPDATE listener may send another.
  // The amounts of a doubling offer are left to its window.
  if (!claim.m_isDouble) {
    // Granting and showing are separate: a claim without m_getItem but with m_showRewardUI only
    // opens the window.
    if (claim.m_getItem) AddItemCnt(claim.m_itemType, claim.m_value, claim.m_source);
    if (!claim.m_showRewardUI) return;
  }
  WinTool::OpenWindow(WindowId::CLAIM_REWARD,
                      {claim.m_itemType, claim.m_value, claim.m_source, claim.m_isDouble});
}

void CharModel::OnExchangeItem(const Payload& payload) {
  using enum GameConfigShop::SHOPTYPE;
  const auto* request = payload.TryAs<const MsgExchangeItemAction*>().value_or(nullptr);
  if (!request) return;
  const ItemType wanted = request->m_itemType;
  // Gems and vitality have shop types of their own; whatever else is wanted goes to ITEM.
  const auto shop = wanted == ItemType::GEM ? GEM : wanted == ItemType::VITALITY ? VITALITY : ITEM;
  WinTool::OpenWindow(WindowId::EXCHANGE_ITEM, {shop, wanted});
}

}  // namespace quib
