// The level progress as the game loads it at start: the object graph, the records, the table.
#include "data/config/game_config.h"
#include "data/progress/level_manager.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = quib::fuzz::Bytes(data, size);
  quib::fuzz::FreshEngine game;
  game.Write("LevelManager", bytes);
  if (!quib::GameConfig::LoadData(quib::fuzz::ShippedTables())) quib::fuzz::Broken("tables load");

  quib::LevelManager& levels = quib::LevelManager::inst();
  levels.Init();
  levels.GetAllWorldStarCount();
  levels.GetMaxLevelIdStr();

  if (const auto kept = game.Read("LevelManager.damaged"); kept && *kept != bytes) {
    quib::fuzz::Broken("a damaged progress file is kept as it was");
  }
  return 0;
}
