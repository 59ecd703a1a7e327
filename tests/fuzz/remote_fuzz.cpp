// The remote values as the local service reads them from the data folder, and the ad configuration
// that the game takes from them.
#include "outside/local/local_backend.h"
#include "services/remote_switches.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quib::fuzz::FreshEngine game;
  game.Write(outside::LocalBackend::kValuesFile, quib::fuzz::Bytes(data, size));

  // On the engine's virtual clock the service's jobs run, in order, as a frame starts.
  outside::LocalBackend backend;
  backend.Fetch(0, [] {});
  bool active = false;
  backend.Activate([&] { active = true; });
  while (!active) game->RunFrame(0);

  for (const std::string& key : backend.Keys()) backend.Get(key);
  quib::GameDefine::SetAdConfig(backend.Get(quib::GameDefine::kRemoteAdConfigKey).text);
  quib::GameDefine::SetAdConfig(backend.Get(quib::GameDefine::kRemoteSwitchesKey).text);
  return 0;
}
