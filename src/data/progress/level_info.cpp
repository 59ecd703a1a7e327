/*
 * Converts level progress between the save file's records, whose fields may be absent, and the
 * plain structs used in play. It also keeps each level's list of items, where a flag tells whether
 * the item was taken.
 */
#include "data/progress/level_info.h"

#include <algorithm>

namespace quib {

void LevelItemInfo::ReadData(const UserLevelItem& record) {
  typeId = record.typeId.value_or(0);
  isGoted = record.isGoted.value_or(false);
}

UserLevelItem LevelItemInfo::ConvertData() const { return {.typeId = typeId, .isGoted = isGoted}; }

void LevelInfo::ReadData(const UserLevelInfo& record) {
  m_typeId = record.typeId.value_or(0);
  m_isUnlock = record.IsUnlock.value_or(false);
  m_isComplete = record.IsCompleted.value_or(false);
  // A stored 7 reads as 3 and a stored -1 as 0, so no level brings more than its share into the
  // star sums.
  m_starsCnt = std::clamp(record.StarsCnt.value_or(0), 0, kStarsPerLevel);
  m_isGotFirstRw = record.IsGotFirstRw.value_or(false);
  m_isRewardsBox = record.IsRewardsBox.value_or(false);
  m_isSelectLevel = record.IsSelectLevel.value_or(false);
  m_isAdUnload = record.IsAdUnload.value_or(false);
  m_isBossEffectShown = record.IsBossEffectShown.value_or(false);
  // This appends, so the struct must be fresh: reading into it twice would list the items twice.
  for (const UserLevelItem& item : record.levelItems) m_levelItems.emplace_back().ReadData(item);
}

// Writes the flags even if they were absent when read: a missing IsUnlock comes back as false.
UserLevelInfo LevelInfo::ConvertData() const {
  UserLevelInfo record{
      .typeId = m_typeId,
      .levelItems = {},
      .IsUnlock = m_isUnlock,
      .IsCompleted = m_isComplete,
      .StarsCnt = m_starsCnt,
      .IsGotFirstRw = m_isGotFirstRw,
      .IsRewardsBox = m_isRewardsBox,
      .IsSelectLevel = m_isSelectLevel,
      .IsAdUnload = m_isAdUnload,
      .IsBossEffectShown = m_isBossEffectShown,
  };
  for (const LevelItemInfo& item : m_levelItems) record.levelItems.push_back(item.ConvertData());
  return record;
}

// An id gets its entry at the first call, even with `isGot` false, and later calls only change the
// flag. Entries are not removed; the readers below pass over those whose flag is false.
void LevelInfo::SetLevelItemStatus(int itemId, bool isGot) {
  const auto item = std::ranges::find(m_levelItems, itemId, &LevelItemInfo::typeId);
  if (item == m_levelItems.end()) {
    m_levelItems.push_back({.typeId = itemId, .isGoted = isGot});
  } else {
    item->isGoted = isGot;
  }
}

bool LevelInfo::IsLevelItemGoted(int itemId) const {
  const auto item = std::ranges::find(m_levelItems, itemId, &LevelItemInfo::typeId);
  return item != m_levelItems.end() && item->isGoted;
}

std::vector<int> LevelInfo::getLevelItems() const {
  std::vector<int> ids;
  for (const LevelItemInfo& item : m_levelItems) {
    if (item.isGoted) ids.push_back(item.typeId);
  }
  return ids;
}

}  // namespace quib
