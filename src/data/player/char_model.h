#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/item_id.h"
#include "data/player/saved_value.h"
#include "engine/core/engine.h"
#include "framework/messages/model_base.h"
#include "framework/save/prefs_key.h"

namespace quib {

struct GameConfigInit;

// The payload is the item type's number.
enum class CharEvent { ITEM_UPDATE, ITEM_SALE_UPDATE };

// The player's inventory, in which currencies, boosts and hero pieces are all items, and a few
// flags. It answers CLAIM_REWARD and EXCHANGE_ITEM. A `source` says, for analytics, where an item
// came from or went: the name of an AnalyticsPlace or another short word. Every change but a
// pick-up in play (CollectInGame) has the save file written at the frame's end.
class CharModel : public ModelBase<CharEvent> {
 public:
  // Needs the save file.
  static CharModel& inst() { return Singleton<CharModel>(); }
  CharModel();

  // Grants the rows, unless the inventory has ever held anything.
  void InitConfigItem(const std::vector<GameConfigInit>& inits);

  int GetItemCnt(ItemId itemType) const;
  bool AddItemCnt(ItemId itemType, int cnt, std::string_view source);
  void ClaimReward(ItemId itemType, int value, std::string_view source);
  // Shows the lack tip and gives false when there are too few. Without `isUse` it only checks.
  bool UseItem(ItemId itemType, int cnt, std::string_view source, bool isUse = true);
  // Whether the player has ever spent this type; until then the first one is shown as free.
  bool HasUsedItem(ItemId itemType) const;

  // Coins turn into whole gems at RATE_COIN_TO_GEM; the remainder stays.
  bool IsCanExchange() const;
  bool ExchangeExtraCoinToGem();

  // Into the save file, which is written at this frame's end.
  void SaveItemData();
  void SavePlayTime();
  // The start of the running vitality period, in UTC seconds; 0 when there is none.
  int64_t GetRecoverVitalityTime() const;
  void SavaRecoverVitalityTime(int64_t time);

  SavedOnChange<bool> IsFreeRevive{PrefsKey::IS_FREE_REVIVE, true};
  SavedOnChange<bool> IsNotifyVitality{PrefsKey::IS_NOTIFY_VITALITY};
  SavedOnChange<bool> IsShowAdDialog{PrefsKey::IS_SHOW_AD_DIALOG, true};
  SavedValue<bool> IsCheckedTutorial{PrefsKey::IS_CHECKED_TUTORIAL};
  SavedValue<bool> IsCheckedMapTutorial{PrefsKey::IS_CHECKED_MAP_TUTORIAL};
  SavedValue<bool> IsShowedStory{PrefsKey::IS_SHOWED_STORY};

 private:
  using Entry = std::pair<int, int>;  // item type and count

  void ChangeCount(ItemId itemType, int64_t change);
  // Into the save file's memory only.
  void StoreItems();
  void Announce(const char* event, ItemId itemType, int cnt, std::string_view source);
  int GemsForCoins() const;
  void OnClaimReward(const Payload& payload);
  void OnExchangeItem(const Payload& payload);

  std::vector<Entry> dicItem_;  // in the order first held
  int playTime_ = 0;            // milliseconds, of earlier runs
};

}  // namespace quib
