// The save file as the game opens it at start.
#include "framework/save/prefs_manager.h"
#include "tests/fuzz/support/fuzz_support.h"

// Writes the input as the save file, initializes the manager on it, reads values of several kinds
// and saves a changed one. The file has to be there before Initialize.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = quib::fuzz::Bytes(data, size);
  quib::fuzz::FreshEngine game;
  game.Write(quib::PrefsManager::SaveFileName, bytes);

  quib::PrefsManager& prefs = quib::PrefsManager::inst();
  prefs.Initialize(false);
  prefs.GetString("langue_code");
  prefs.GetIntArray("guide_finish");
  prefs.GetStringArray("guide_finish");
  prefs.SetInt("gold", prefs.GetInt("gold") + 1);
  prefs.ManualySave();

  // Checked after the save, so neither opening nor saving may alter the copy that was set aside.
  // Having no copy is accepted.
  if (const auto kept = game.Read(std::string(quib::PrefsManager::SaveFileName) + ".damaged");
      kept && *kept != bytes) {
    quib::fuzz::Broken("a damaged save file is kept as it was");
  }
  return 0;
}
