/*
 * Keeps the progress of the achievements in one shared table and finishes entries as the game
 * reports events. Init fills the table; until then reports find no entries and have no effect.
 * CheckAchievement picks the entries that a report concerns, Advance works out the step and
 * SetAchievementInfoToDic applies it. WriteAchievementJson puts the table into the login reward
 * model's saved value. The move to collected is not made here: callers can make it through the
 * reference that achievementDic returns.
 */
#include "data/player/achievement_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "data/config/cfg_managers.h"
#include "data/player/login_reward_model.h"
#include "data/progress/level_manager.h"
#include "data/saturate.h"
#include "engine/core/log.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/messages/message.h"
#include "framework/save/stored_dictionary.h"

namespace quib::AchievementManager {
namespace {

using Table = std::map<int, AchievementInfo>;
using StoredTable = Serialization<int, AchievementInfo>;

// isLoaded tells a table that Init has filled from one that is still untouched and must not
// overwrite the stored one.
struct State {
  Table table;
  bool isLoaded = false;
};

// Decode reads the same names, so change both together. Enums are stored as numbers: renumbering
// an enumerator changes what existing saves mean.
Value Encode(const AchievementInfo& info) {
  return Value::Table({
      {"id", info.id},
      {"index", info.index},
      {"title", info.title},
      {"context", info.context},
      {"rewardType", static_cast<int>(info.rewardType)},
      {"rewardCount", info.rewardCount},
      {"type", static_cast<int>(info.type)},
      {"achievementState", static_cast<int>(info.achievementState)},
      {"maxCount", info.maxCount},
      {"progress", info.progress},
      {"pram0", info.pram0},
  });
}

AchievementInfo Decode(const Value& stored) {
  const auto number = [&](const char* name) { return stored.At(name).AsInt(); };
  // The range test relies on none being the first state and collected the last.
  const auto state = static_cast<AchievementState>(number("achievementState"));
  if (state < AchievementState::none || state > AchievementState::collected) {
    stored.Fail("no such achievement state");
  }
  return {
      .id = number("id"),
      .index = number("index"),
      .title = stored.At("title").AsText(),
      .context = stored.At("context").AsText(),
      .rewardType = static_cast<ItemType>(number("rewardType")),
      .rewardCount = number("rewardCount"),
      .type = static_cast<AchievementType>(number("type")),
      .achievementState = state,
      .maxCount = number("maxCount"),
      .progress = number("progress"),
      .pram0 = number("pram0"),
  };
}

// Empty when nothing readable is stored.
Table StoredEntries() {
  const std::string json = LoginRewardModel::inst().achievementJson.Get();
  if (json.empty()) return {};
  // A ContentError gives up the whole stored table, not just one entry, and Init then builds a new
  // one from the rows.
  try {
    const StoredTable stored = StoredTable::OnAfterDeserialize(json, Decode);
    LogError(std::to_string(stored.ToDictionary().size()));
    return {stored.ToDictionary().begin(), stored.ToDictionary().end()};
  } catch (const ContentError& error) {
    LogError(fmt::format("The stored achievements are damaged: {}", error.what()));
    return {};
  }
}

Table FreshEntries() {
  Table table;
  const AchievementCfgManager& rows = AchievementCfgManager::inst();
  for (int key = 0; key < rows.GetCount(); ++key) {
    const GameConfigAchievement* row = rows.GetConfig(key);
    if (!row) continue;
    // The members left out keep their defaults, so an entry starts in state none with progress 0.
    table[key] = {
        .index = row->index,
        .title = row->title,
        .context = row->context,
        .rewardType = static_cast<ItemType>(row->rewardType),
        .rewardCount = row->rewardCount,
        .type = static_cast<AchievementType>(row->achievementType),
        .maxCount = row->maxCount,
        .pram0 = row->pram0,
    };
  }
  return table;
}

// Gives a copy of the keys, in ascending order, so a caller can change the states of entries while
// it walks through them.
std::vector<int> KeysIn(AchievementState state) {
  std::vector<int> keys;
  for (const auto& [key, info] : achievementDic()) {
    if (info.achievementState == state) keys.push_back(key);
  }
  return keys;
}

// How far a report moves an entry; nothing when it does not concern it.
std::optional<int> Advance(AchievementType kind, const AchievementInfo& info, int progressDelt,
                           int pram0) {
  using enum AchievementType;
  switch (kind) {
    case none: return std::nullopt;
    case itemCollect:
    case getPig:
    case boss:
    case death:
    case bulletConsume:
      if (info.pram0 != pram0) return std::nullopt;
      // -1 is the default argument of CheckAchievement and stands for a single event. Other
      // amounts pass unchanged, so a report of 5 adds 5.
      return progressDelt == -1 ? 1 : progressDelt;
    case finishWorld:
      // Here progress is a level, not a count, and the report's own numbers are ignored. The
      // difference lifts progress to the last completed level: with progress 3 and level 7 the
      // step is 4, and a repeated report gives 0. The 64-bit subtraction cannot overflow before
      // Saturate narrows it.
      return Saturate(int64_t{LevelManager::inst().GetLastCompletedLevelId(info.pram0)} -
                      info.progress);
    default:
      // Relies on the order of the enumerators: a type added after this one is logged and ignored
      // until it gets a case of its own.
      if (kind <= finishLevelWithoutKillMonster) return 1;
      LogError("有新增，AchievementType不够数了");
      return std::nullopt;
  }
}

}  // namespace

Table& achievementDic() { return Singleton<State>().table; }

void Init() {
  Table stored = StoredEntries();
  // An empty result counts as no stored table, whatever the cause. The table is complete before
  // isLoaded becomes true.
  Singleton<State>() = {stored.empty() ? FreshEntries() : std::move(stored), true};
}

void WriteAchievementJson() {
  if (!Singleton<State>().isLoaded) return;
  const StoredTable stored({achievementDic().begin(), achievementDic().end()});
  const std::string json = stored.OnBeforeSerialize(Encode);
  LoginRewardModel::inst().achievementJson.Set(json);
  LogError(json);
}

void CheckAchievement(AchievementType type, int progressDelt, int pram0) {
  for (const int key : KeysIn(AchievementState::none)) {
    const AchievementInfo& info = achievementDic().at(key);
    const GameConfigAchievement* row = AchievementCfgManager::inst().GetConfig(key);
    // The entry's own type decides whether the report concerns it; the type in the row decides
    // below how the report counts.
    if (info.type != type || !row) continue;
    const auto kind = static_cast<AchievementType>(row->achievementType);
    if (const auto step = Advance(kind, info, progressDelt, pram0))
      SetAchievementInfoToDic(key, *step);
  }
}

void SetAchievementInfoToDic(int key, int progressDelt) {
  AchievementInfo& info = achievementDic().at(key);
  if (info.achievementState != AchievementState::none) return;
  // The cap makes the equality test below catch an overshoot too: progress 8 plus 5 with a goal of
  // 10 gives 10 and finishes the entry.
  info.progress = std::min(SaturatingAdd(info.progress, progressDelt), info.maxCount);
  if (info.progress == info.maxCount) {
    // Set before the message goes out, so listeners see the entry as finished, and a report they
    // send in turn cannot finish it a second time.
    info.achievementState = AchievementState::finished;
    AnalyticsTool::EventBuild(AnalyticsDefine::ACHIEVEMENT_COMPLATED, {{AnalyticsDefine::ID, key}});
    Message::Send(MsgType::ACHIEVEMENT_COMPLATE, key);
  }
  LogError(fmt::format("{}----------{}----------{}--------{}", key, info.progress,
                       EnumName(info.achievementState), info.maxCount));
}

int getFinishedOrCollectedAchievementCount() {
  const int rows = AchievementCfgManager::inst().GetCount();
  // Collected entries count as well, so taking a reward does not lower the number.
  return static_cast<int>(std::ranges::count_if(achievementDic(), [&](const auto& entry) {
    return entry.first >= 0 && entry.first < rows &&
           entry.second.achievementState != AchievementState::none;
  }));
}

bool hasAchievementFinished() {
  const int rows = AchievementCfgManager::inst().GetCount();
  return std::ranges::any_of(KeysIn(AchievementState::finished),
                             [&](int key) { return key >= 0 && key < rows; });
}

bool isAchievementCanBeCollected() { return !KeysIn(AchievementState::finished).empty(); }

// One pass for each state, by ascending key within it: if 1 is collected, 2 and 4 are under way
// and 3 is finished, the order is 3, 2, 4, 1.
std::vector<int> GetAchievementDicSortOrder() {
  using enum AchievementState;
  std::vector<int> order;
  for (const AchievementState state : {finished, none, collected}) {
    for (const int key : KeysIn(state)) order.push_back(key);
  }
  return order;
}

}  // namespace quib::AchievementManager
