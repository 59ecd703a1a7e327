#pragma once

#include <vector>

#include "data/progress/user_records.h"

namespace quib {

inline constexpr int kStarsPerLevel = 3;

// A collectable that is remembered across runs. Its id is item type * 100 + its index in the level,
// so the stars are 800 to 802.
struct LevelItemInfo {
  void ReadData(const UserLevelItem& record);
  UserLevelItem ConvertData() const;

  int typeId = 0;
  bool isGoted = false;
};

// The player's progress on one level. Anyone reads it; only LevelManager writes it.
struct LevelInfo {
  void ReadData(const UserLevelInfo& record);
  UserLevelInfo ConvertData() const;

  void SetSelectLevel(bool isSelect) { m_isSelectLevel = isSelect; }
  bool IsSelectLevel() const { return m_isSelectLevel; }
  bool IsLevelFirstRewardGoted() const { return m_isGotFirstRw; }
  int GetLevelStarsCnt() const { return m_starsCnt; }
  void SetLevelItemStatus(int itemId, bool isGot);
  bool IsLevelItemGoted(int itemId) const;
  // The ids of the items taken, in the order first recorded.
  std::vector<int> getLevelItems() const;

  int m_typeId = 0;  // the level id
  bool m_isComplete = false;
  bool m_isBossEffectShown = false;
  bool m_isUnlock = false;
  bool m_isAdUnload = false;  // the star requirement is waived
  bool m_isGotFirstRw = false;
  int m_starsCnt = 0;
  bool m_isRewardsBox = false;  // the chest on the world map was opened
  bool m_isSelectLevel = false;
  std::vector<LevelItemInfo> m_levelItems;
};

static_assert(InfoBase<LevelItemInfo, UserLevelItem> && InfoBase<LevelInfo, UserLevelInfo>);

}  // namespace quib
