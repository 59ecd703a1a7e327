// The compiled tables as the game decodes them at start: the bytes as they are, and the same bytes
// well compressed, which is how damaged tables get past the checksum to the decoder.
#include "data/config/game_config.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "varnok/crypto/zip_utils.h"

namespace {

void Load(std::string_view resource) {
  const quib::fuzz::FreshEngine game;
  if (quib::GameConfig::LoadData(resource)) {
    quib::GameConfig::getConfig();
    quib::GameConfig::GetWorldResPath(1);
  } else if (quib::GameConfig::IsLoaded()) {
    quib::fuzz::Broken("damaged tables load nothing");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = quib::fuzz::Bytes(data, size);
  Load(bytes);
  Load(varnok::ZipUtils::Deflate(bytes));
  return 0;
}
