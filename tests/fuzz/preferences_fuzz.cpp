// The engine's preferences as they are read on first use.
#include "engine/host/preferences.h"
#include "tests/fuzz/support/fuzz_support.h"

// Puts the input in place as the preferences file before the singleton is first asked for, since
// the file is read on that first use. A number is then read and changed, and a string is read,
// whatever the file held.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = quib::fuzz::Bytes(data, size);
  quib::fuzz::FreshEngine game;
  const std::string file(engine::Preferences::kFile);
  game.Write(file, bytes);

  auto& preferences = engine::Singleton<engine::Preferences>();
  preferences.SetInt("window_scale", preferences.GetInt("window_scale") + 1);
  preferences.GetString("display");

  // No damaged copy is a valid outcome; one that exists must match the input byte for byte.
  if (const auto kept = game.Read(file + ".damaged"); kept && *kept != bytes) {
    quib::fuzz::Broken("damaged preferences are kept as they were");
  }
  return 0;
}
