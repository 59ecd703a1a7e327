#include "services/ads/house_ad_reach.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/config/cfg_managers.h"
#include "data/config/level_records.h"
#include "data/progress/level_manager.h"

namespace quib {
namespace {

using outside::Reach;
using World = GameConfigWorld::WORLD;

constexpr std::array<std::pair<std::string_view, World>, 6> kWorlds{{
    {"beginner", World::BEGINNER},
    {"greenfield", World::GREENFIELD},
    {"desert", World::DESERT},
    {"snowfield", World::SNOWFIELD},
    {"hellworld", World::HELLWORLD},
    {"sky", World::SKY},
}};
// Pages of the lobby's sides, and the video's heroes by number.
constexpr std::array<std::string_view, 4> kWithGreenfield{"wheel", "heroes", "1", "2"};
// The first giant waits at Greenfield's end: not for the next win.
constexpr std::string_view kGiants = "boss";
constexpr std::array<std::string_view, 3> kAlwaysOpen{"gifts", "worlds", "0"};

Reach WorldReach(World world) {
  const int id = static_cast<int>(world);
  const LevelManager& progress = LevelManager::inst();
  if (progress.GetWorldIsUnLock(id)) return Reach::Open;
  const LevelCfgManager& levels = LevelCfgManager::inst();
  if (!levels.GetWorldIsUnLock(id)) return Reach::Locked;
  const std::vector<int> ids = levels.GetLevelsList(id);
  const bool nextWinOpensOne = std::ranges::any_of(ids, [&](int level) {
    const GameConfigLevel* config = levels.GetLevelConfig(level);
    const int before = config ? config->unlockLevel : 0;
    return before != 0 && progress.IsLevelUnlock(before) && !progress.IsLevelComplete(before);
  });
  return nextWinOpensOne ? Reach::NextWin : Reach::Locked;
}

}  // namespace

Reach HouseAdReach(std::string_view subject) {
  if (std::ranges::find(kAlwaysOpen, subject) != kAlwaysOpen.end()) return Reach::Open;
  if (std::ranges::find(kWithGreenfield, subject) != kWithGreenfield.end()) {
    return WorldReach(World::GREENFIELD);
  }
  if (subject == kGiants) {
    return WorldReach(World::GREENFIELD) == Reach::Open ? Reach::Open : Reach::Locked;
  }
  const auto world =
      std::ranges::find(kWorlds, subject, &std::pair<std::string_view, World>::first);
  return world == kWorlds.end() ? Reach::Locked : WorldReach(world->second);
}

}  // namespace quib
