#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "data/progress/level_info.h"
#include "engine/core/engine.h"
#include "framework/save/file_utils.h"

namespace quib {

struct GAME_LEVEL_DATA;

// The player's progress on every level, and the file that keeps it. For an id or a world without an
// entry, queries answer false, 0 or null and setters do nothing. The file is written by Init,
// SetLevelInfo, SetLevelFirstRewardGot, SetLevelRewardsBox and SaveData at the end of their frame,
// and by Init and at quit at once, each time together with the save file; a write that fails is
// reported to SaveTroubles.
class LevelManager : public engine::Tracked {
 public:
  static LevelManager& inst() { return engine::Singleton<LevelManager>(); }

  // Builds the table from the level rows and the progress file. Needs the tables.
  void Init();
  // At the end of this frame, together with the save file and once however often it is asked.
  void SaveData();
  // At once, together with the save file.
  void SaveNow();
  void ReadData(const UserPlayerInfo& record);
  UserPlayerInfo ConvertData() const;

  // An entry stays where it is until the next Init.
  const LevelInfo* GetLevelInfo(int levelId) const;
  std::vector<const LevelInfo*> GetLevelInfos(int world) const;
  // The table must not hold that level yet.
  void AddLevelInfo(LevelInfo info);

  // Level 0, which stands for no prerequisite, is always complete.
  bool IsLevelComplete(int levelId) const;
  void SetLevelComplete(int levelId);
  // Records a won run: stars, which also go to the inventory, and the items taken.
  void SetLevelInfo(const GAME_LEVEL_DATA& data);
  // Gives the item's state before.
  bool SetLevelItem(int levelId, int itemId, bool isGot);

  // The unlock rule, for every level or for one: a level opens once its prerequisite is complete.
  void HandleLevelStatus();
  void SetLevelUnlock(int levelId);
  bool IsLevelUnlock(int levelId) const;
  // The waiver of an unlocked level's star requirement.
  bool IsLevelAdUnlock(int levelId) const;
  void SetLevelAdUnload(int levelId);

  bool IsLevelFirstRewardGot(int levelId) const;
  void SetLevelFirstRewardGot(int levelId);
  bool IsLevelRewardsBox(int levelId) const;
  void SetLevelRewardsBox(int levelId);
  bool GetLevelBossEffectShown(int levelId) const;
  void SetLevelBossEffectShown(int levelId);

  // Where the hero's token stands on a world's map.
  const LevelInfo* GetSelectLevel(int world) const;
  int GetSelectLevelId(int world) const;
  void SetSelectLevel(int world, int levelId, bool isSelect);
  bool IsSelectLevel(int levelId) const;

  bool GetWorldIsUnLock(int world) const;
  bool HasAnyLevelUnLockedInWorld(int world) const;
  int GetUnlockWorldCount() const;
  // A world's 21st level, the rematch, is never needed.
  bool IsWorldComplete(int world) const;

  int GetAllWorldStarCount() const;
  int GetWorldStarCount(int world) const;
  // "07/15"; empty for an unknown world.
  std::string GetWorldStarCountTxt(int world) const;

  // The highest level that is unlocked and not complete.
  int GetLastUnCompleteLevelId() const;
  // The world's first such level, or else its last level; -1 for an unknown world.
  int GetLastUnCompleteLevelId(int world) const;
  int GetLastCompletedLevelId(int world) const;
  // The analytics name of the highest unlocked level.
  std::string GetMaxLevelIdStr() const;

  int m_lastSelectWorld = 0;  // the world that the lobby shows

 private:
  struct World {
    int id = 0;
    std::deque<LevelInfo> levels;
  };
  using Flag = bool LevelInfo::*;

  const World* FindWorld(int world) const;
  LevelInfo* Find(int levelId);
  // These two see only levels that still have a row in the level table.
  bool HasConfiguredFlag(int levelId, Flag flag) const;
  LevelInfo* FindConfigured(int levelId);
  int HighestLevelId(bool (*matches)(const LevelInfo&)) const;
  void MigrateBeginnerWorld();

  std::optional<UserPlayerInfo> LoadProgress();
  void AddToFrameSave(std::vector<FileUtils::Contents>& files);

  bool saveAsked_ = false;
  // The damaged file could not be set aside, so it must not be written over.
  bool writesOff_ = false;
  std::deque<World> levelInfos_;  // worlds and their levels, in the order they were added
};

static_assert(InfoBase<LevelManager, UserPlayerInfo>);

}  // namespace quib
