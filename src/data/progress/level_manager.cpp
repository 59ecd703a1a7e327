/*
 * Holds the player's progress on the levels, grouped by world, and answers questions about it,
 * partly with the help of the level table. A level is found by working out its world from its id
 * and then searching that world's list. Completion drives unlocking: after a change,
 * HandleLevelStatus applies the unlock rule to the stored levels. Some setters save at once, while
 * others change only memory and rely on a later SaveData.
 */
#include "data/progress/level_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "data/config/cfg_managers.h"
#include "data/player/char_model.h"
#include "data/running/game_level_data.h"
#include "engine/core/log.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"

namespace quib {
namespace {

constexpr int kRematchIndex = 20;

// The division drops the remainder, so world n holds the ids from n * LEVEL_ID_MASK up to just
// below (n + 1) * LEVEL_ID_MASK.
int WorldOf(int levelId) { return levelId / GameDefine::LEVEL_ID_MASK; }

bool IsOpenAndUnwon(const LevelInfo& level) { return level.m_isUnlock && !level.m_isComplete; }

}  // namespace

const LevelManager::World* LevelManager::FindWorld(int world) const {
  const auto found = std::ranges::find(levelInfos_, world, &World::id);
  return found == levelInfos_.end() ? nullptr : &*found;
}

// Null when either the world or the level has no record. Use the pointer only until AddLevelInfo
// next runs, as that grows the lists it points into.
const LevelInfo* LevelManager::GetLevelInfo(int levelId) const {
  const World* world = FindWorld(WorldOf(levelId));
  if (!world) return nullptr;
  const auto found = std::ranges::find(world->levels, levelId, &LevelInfo::m_typeId);
  return found == world->levels.end() ? nullptr : &*found;
}

// Shares the const lookup; the cast only gives back the write access that this non-const method
// already has.
LevelInfo* LevelManager::Find(int levelId) { return const_cast<LevelInfo*>(GetLevelInfo(levelId)); }

// For setters that must leave a level alone when it has a record but no row in the level table.
LevelInfo* LevelManager::FindConfigured(int levelId) {
  LevelInfo* level = Find(levelId);
  return level && LevelCfgManager::inst().GetLevelConfig(levelId) ? level : nullptr;
}

// A level without a row in the level table reads as false, whatever its record holds.
bool LevelManager::HasConfiguredFlag(int levelId, Flag flag) const {
  const LevelInfo* level = GetLevelInfo(levelId);
  return level && LevelCfgManager::inst().GetLevelConfig(levelId) && level->*flag;
}

std::vector<const LevelInfo*> LevelManager::GetLevelInfos(int world) const {
  std::vector<const LevelInfo*> levels;
  if (const World* found = FindWorld(world)) {
    for (const LevelInfo& level : found->levels) levels.push_back(&level);
  }
  return levels;
}

// Add each id once: a lookup finds only the first record, while the star sums would count both.
// The id is read before the move, and a new world gets its number here.
void LevelManager::AddLevelInfo(LevelInfo info) {
  const int id = WorldOf(info.m_typeId);
  const auto found = std::ranges::find(levelInfos_, id, &World::id);
  World& world = found != levelInfos_.end() ? *found : levelInfos_.emplace_back();
  world.id = id;
  world.levels.push_back(std::move(info));
}

bool LevelManager::IsLevelComplete(int levelId) const {
  // Id 0 counts as won, so a level whose `unlockLevel` is 0 opens at the first pass.
  if (levelId == 0 || GameDefine::IS_DEV_DEBUG) return true;
  const LevelInfo* level = GetLevelInfo(levelId);
  return level && level->m_isComplete;
}

void LevelManager::SetLevelComplete(int levelId) {
  if (LevelInfo* level = Find(levelId)) level->m_isComplete = true;
  // Opens the levels that waited for this one. Nothing is saved here.
  HandleLevelStatus();
}

void LevelManager::SetLevelInfo(const GAME_LEVEL_DATA& data) {
  LevelInfo* level = Find(data.level);
  // Thrown before anything has changed, so stars, items and save file stay as they were.
  if (!level) throw MissingObject(fmt::format("Progress of level {}", data.level));
  // Nothing for a record that is stored again.
  if (data.stars != level->m_starsCnt) {
    // Pays the difference, which keeps the STAR item in step with the records: going from 1 star
    // to 3 adds 2, not 3. A lower count passes a negative number.
    CharModel::inst().AddItemCnt(ItemType::STAR, data.stars - level->m_starsCnt,
                                 EnumName(AnalyticsPlace::LevelComplete));
  }
  // Must follow the payment, which needs the old count.
  level->m_starsCnt = data.stars;
  // Only sets flags to true, so items taken in an earlier run stay taken.
  for (const int itemId : data.starIndexs) level->SetLevelItemStatus(itemId, true);
  HandleLevelStatus();
  SaveData();
}

// Returns whether the item had been taken before this call, so a caller can tell a first find.
// False also stands for a level without a record. Nothing is saved here.
bool LevelManager::SetLevelItem(int levelId, int itemId, bool isGot) {
  LevelInfo* level = Find(levelId);
  if (!level) return false;
  const bool wasGot = level->IsLevelItemGoted(itemId);
  level->SetLevelItemStatus(itemId, isGot);
  return wasGot;
}

// One pass is enough: the rule depends on completion alone.
void LevelManager::HandleLevelStatus() {
  for (const World& world : levelInfos_) {
    for (const LevelInfo& level : world.levels) SetLevelUnlock(level.m_typeId);
  }
}

void LevelManager::SetLevelUnlock(int levelId) {
  LevelInfo* level = FindConfigured(levelId);
  // An open level is not looked at again, so it stays open whatever the rule would say now.
  if (!level || level->m_isUnlock) return;
  // The row exists, since FindConfigured has looked for it. Under IS_DEV_DEBUG the answer is true
  // for each level, so the stored flags are set as well.
  level->m_isUnlock = IsLevelComplete(LevelCfgManager::inst().GetLevelConfig(levelId)->unlockLevel);
}

bool LevelManager::IsLevelUnlock(int levelId) const {
  // The debug switch comes first and so answers true even for an id without a record.
  return GameDefine::IS_DEV_DEBUG || HasConfiguredFlag(levelId, &LevelInfo::m_isUnlock);
}

bool LevelManager::IsLevelAdUnlock(int levelId) const {
  return GameDefine::IS_DEV_DEBUG || HasConfiguredFlag(levelId, &LevelInfo::m_isAdUnload);
}

void LevelManager::SetLevelAdUnload(int levelId) {
  LevelInfo* level = FindConfigured(levelId);
  // Ignored while the level is locked: the waiver lifts the star requirement, not the need to win
  // the level before. Nothing is saved here.
  if (level && level->m_isUnlock) level->m_isAdUnload = true;
}

bool LevelManager::IsLevelFirstRewardGot(int levelId) const {
  const LevelInfo* level = GetLevelInfo(levelId);
  return level && level->IsLevelFirstRewardGoted();
}

void LevelManager::SetLevelFirstRewardGot(int levelId) {
  if (LevelInfo* level = Find(levelId)) level->m_isGotFirstRw = true;
  // With the reward's pay, which the save file holds.
  SaveData();
}

bool LevelManager::IsLevelRewardsBox(int levelId) const {
  return HasConfiguredFlag(levelId, &LevelInfo::m_isRewardsBox);
}

void LevelManager::SetLevelRewardsBox(int levelId) {
  LevelInfo* level = FindConfigured(levelId);
  if (!level) return;
  level->m_isRewardsBox = true;
  SaveData();
}

bool LevelManager::GetLevelBossEffectShown(int levelId) const {
  return HasConfiguredFlag(levelId, &LevelInfo::m_isBossEffectShown);
}

void LevelManager::SetLevelBossEffectShown(int levelId) {
  // Not saved here, so the mark outlasts the run only if a SaveData follows.
  if (LevelInfo* level = FindConfigured(levelId)) level->m_isBossEffectShown = true;
}

const LevelInfo* LevelManager::GetSelectLevel(int world) const {
  for (const LevelInfo* level : GetLevelInfos(world)) {
    if (level->IsSelectLevel()) return level;
  }
  return nullptr;
}

int LevelManager::GetSelectLevelId(int world) const {
  const LevelInfo* level = GetSelectLevel(world);
  return level ? level->m_typeId : 0;
}

void LevelManager::SetSelectLevel(int world, int levelId, bool isSelect) {
  // Clearing the old choice first leaves the world with at most one, provided that `levelId`
  // belongs to `world`. With an unknown `levelId` or `isSelect` false, the world ends up with
  // none. Find needs no null check, because the id comes from the same lists.
  if (const LevelInfo* before = GetSelectLevel(world))
    Find(before->m_typeId)->SetSelectLevel(false);
  if (LevelInfo* level = Find(levelId)) level->SetSelectLevel(isSelect);
}

bool LevelManager::IsSelectLevel(int levelId) const {
  const LevelInfo* level = GetLevelInfo(levelId);
  return level && level->IsSelectLevel();
}

bool LevelManager::GetWorldIsUnLock(int world) const {
  // Both must hold: the level table's side opens the world, and at least one of its levels is
  // unlocked in the records.
  return LevelCfgManager::inst().GetWorldIsUnLock(world) && HasAnyLevelUnLockedInWorld(world);
}

bool LevelManager::HasAnyLevelUnLockedInWorld(int world) const {
  return std::ranges::any_of(GetLevelInfos(world), &LevelInfo::m_isUnlock);
}

int LevelManager::GetUnlockWorldCount() const {
  return static_cast<int>(std::ranges::count_if(
      levelInfos_, [this](const World& world) { return GetWorldIsUnLock(world.id); }));
}

// The level at position 20, counted from 0 in stored order, may be unwon: a world of 21 levels
// with only the last one open is complete. The position matters here, not the id, so the order of
// AddLevelInfo calls does too.
bool LevelManager::IsWorldComplete(int world) const {
  int index = 0;
  for (const LevelInfo* level : GetLevelInfos(world)) {
    LogInfo(fmt::format("{}++++++++++++", index));
    if (!level->m_isComplete && index != kRematchIndex) return false;
    ++index;
  }
  // A world that is unknown has no levels to fail the test; this keeps it from passing as
  // complete.
  return index > 0;
}

int LevelManager::GetAllWorldStarCount() const {
  int stars = 0;
  for (const World& world : levelInfos_) stars += GetWorldStarCount(world.id);
  return stars;
}

int LevelManager::GetWorldStarCount(int world) const {
  int stars = 0;
  for (const LevelInfo* level : GetLevelInfos(world)) stars += level->GetLevelStarsCnt();
  return stars;
}

std::string LevelManager::GetWorldStarCountTxt(int world) const {
  const World* found = FindWorld(world);
  if (!found) return {};
  // Ten stored levels with 5 stars give "05/30". The width is a minimum, so 105 is printed in
  // full. The total counts the records, not the rows of the level table.
  return fmt::format("{:02}/{:02}", GetWorldStarCount(world),
                     kStarsPerLevel * found->levels.size());
}

// Compares ids, not list positions, and gives 0 when nothing matches. The plain function pointer
// takes only lambdas that capture nothing.
int LevelManager::HighestLevelId(bool (*matches)(const LevelInfo&)) const {
  int highest = 0;
  for (const World& world : levelInfos_) {
    for (const LevelInfo& level : world.levels) {
      if (matches(level)) highest = std::max(highest, level.m_typeId);
    }
  }
  return highest;
}

int LevelManager::GetLastUnCompleteLevelId() const { return HighestLevelId(IsOpenAndUnwon); }

// Unlike the overload above, this takes the first match in stored order: with 101 won and 102 and
// 103 open in one world, it gives 102, where the other would give at least 103. With no open,
// unwon level it falls back to the world's last one, even if that is locked. AddLevelInfo creates
// a world together with its first level, so there is one to return.
int LevelManager::GetLastUnCompleteLevelId(int world) const {
  const World* found = FindWorld(world);
  if (!found) return -1;
  const auto next = std::ranges::find_if(found->levels, IsOpenAndUnwon);
  return (next == found->levels.end() ? found->levels.back() : *next).m_typeId;
}

// Gives 0 when the world is unknown or nothing in it is won, unlike the -1 above.
int LevelManager::GetLastCompletedLevelId(int world) const {
  int highest = 0;
  for (const LevelInfo* level : GetLevelInfos(world)) {
    if (level->m_isComplete) highest = std::max(highest, level->m_typeId);
  }
  return highest;
}

std::string LevelManager::GetMaxLevelIdStr() const {
  // With no level unlocked, the text asked for is that of id 0.
  return LevelCfgManager::inst().GetLevelIdStr(
      HighestLevelId([](const LevelInfo& level) { return level.m_isUnlock; }));
}

}  // namespace quib
