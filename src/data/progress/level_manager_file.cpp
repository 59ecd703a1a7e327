// How the level progress is loaded, brought up to date and stored.
#include <optional>
#include <utility>

#include "data/config/cfg_managers.h"
#include "data/links.h"
#include "data/progress/level_manager.h"
#include "data/saturate.h"
#include "engine/core/log.h"
#include "framework/defs/game_define.h"
#include "framework/save/file_utils.h"
#include "framework/save/prefs_manager.h"

namespace quib {
namespace {

constexpr char kProgressFile[] = "LevelManager";
constexpr int kBeginnerWorld = static_cast<int>(GameConfigWorld::WORLD::BEGINNER);
constexpr int kGreenfieldWorld = static_cast<int>(GameConfigWorld::WORLD::GREENFIELD);
constexpr int kFirstGreenfieldLevel = 101;
constexpr int kBeginnerTutorial = 900000;

}  // namespace

// A file that cannot be read counts as missing, but is set aside rather than overwritten; one that
// cannot be set aside is left alone and never written over.
std::optional<UserPlayerInfo> LevelManager::LoadProgress() {
  std::string fault;
  try {
    if (const auto graph = FileUtils::LoadProtoFile(kProgressFile)) {
      return UserPlayerInfo::FromGraph(*graph);
    }
    return std::nullopt;
  } catch (const std::runtime_error& error) {
    fault = error.what();
  }
  writesOff_ = !FileUtils::SetAside(kProgressFile, fault);
  return std::nullopt;
}

namespace {}  // namespace

void LevelManager::Init() {
  levelInfos_.clear();
  for (const GameConfigLevel& config : GameConfig::getConfig().levels) {
    LevelInfo level;
    level.m_typeId = config.nId;
    level.m_isSelectLevel = config.nWorldLevel == GameDefine::FIRST_LEVEL_ID;
    AddLevelInfo(std::move(level));
  }
  if (const std::optional<UserPlayerInfo> record = LoadProgress()) ReadData(*record);
  HandleLevelStatus();
  // Not earlier: a quit during start-up would store an empty table over the player's progress.
  Engine::Current().onQuit.Add({this, &LevelManager::SaveNow});
  PrefsManager::inst().gatherAtFrameEnd.Add({this, &LevelManager::AddToFrameSave});
  SaveNow();
}

void LevelManager::SaveData() {
  saveAsked_ = true;
  PrefsManager::inst().SaveSoon();
}

void LevelManager::AddToFrameSave(std::vector<FileUtils::Contents>& files) {
  if (std::exchange(saveAsked_, false) && !writesOff_) {
    files.push_back({kProgressFile, nrbf::Write(ConvertData().ToGraph())});
  }
}

// Together with the save file, which holds what the player was paid for the same change.
void LevelManager::SaveNow() {
  std::vector<FileUtils::Contents> files;
  PrefsManager& prefs = PrefsManager::inst();
  if (prefs.hasInit()) {
    if (std::optional<std::string> contents = prefs.TakeContents()) {
      files.push_back({PrefsManager::SaveFileName, std::move(*contents)});
    }
  }
  saveAsked_ = false;
  if (!writesOff_) files.push_back({kProgressFile, nrbf::Write(ConvertData().ToGraph())});
  FileUtils::SaveTogether(files);
}

void LevelManager::ReadData(const UserPlayerInfo& record) {
  for (const UserLevelInfo& stored : record.levelInfos) {
    if (LevelInfo* level = Find(stored.typeId.value_or(0))) {
      level->ReadData(stored);
    } else {
      LevelInfo unconfigured;
      unconfigured.ReadData(stored);
      AddLevelInfo(std::move(unconfigured));
    }
  }

  const int world = record.lastSelectWorld.value_or(0);
  const int level = record.lastSelectLevel.value_or(0);
  if (world != 0 && level != 0) {
    SetSelectLevel(world, SaturatingAdd(int64_t{world} * GameDefine::LEVEL_ID_MASK, level), true);
  }
  m_lastSelectWorld = GetWorldIsUnLock(world) ? world : kBeginnerWorld;
  for (World& each : levelInfos_) {
    if (!GetSelectLevel(each.id)) each.levels.front().SetSelectLevel(true);
  }
  MigrateBeginnerWorld();
}

// Builds without a beginner world began in Greenfield. Their players go back to the beginner levels
// unless they have won a level, in which case those count as done.
void LevelManager::MigrateBeginnerWorld() {
  if (IsWorldComplete(kBeginnerWorld) || !GetWorldIsUnLock(kGreenfieldWorld)) return;

  if (!IsLevelComplete(kFirstGreenfieldLevel)) {
    m_lastSelectWorld = kBeginnerWorld;
    SetSelectLevel(kBeginnerWorld, GameDefine::FIRST_LEVEL_ID, true);
    if (LevelInfo* first = Find(kFirstGreenfieldLevel)) {
      first->m_isUnlock = false;
      first->m_isAdUnload = false;
    }
    return;
  }

  for (const int id : LevelCfgManager::inst().GetLevelsList(kBeginnerWorld)) SetLevelComplete(id);
  DataLinks::Get().finishTutorial(kBeginnerTutorial);
  // The beginner levels gave no stars, so the next level must not ask for any.
  if (LevelInfo* next = Find(GetLastUnCompleteLevelId())) {
    next->m_isUnlock = true;
    next->m_isAdUnload = true;
  }
  HandleLevelStatus();
  SaveData();
}

UserPlayerInfo LevelManager::ConvertData() const {
  UserPlayerInfo record;
  for (const World& world : levelInfos_) {
    for (const LevelInfo& level : world.levels) record.levelInfos.push_back(level.ConvertData());
  }
  record.lastSelectWorld = m_lastSelectWorld;
  return record;
}

}  // namespace quib
