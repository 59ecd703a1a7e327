// The compiled tables as the game decodes them at start.
#include "data/config/game_config.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quib::fuzz::FreshEngine game;
  if (quib::GameConfig::LoadData(quib::fuzz::Bytes(data, size))) {
    quib::GameConfig::getConfig();
    quib::GameConfig::GetWorldResPath(1);
  } else if (quib::GameConfig::IsLoaded()) {
    quib::fuzz::Broken("damaged tables load nothing");
  }
  return 0;
}
