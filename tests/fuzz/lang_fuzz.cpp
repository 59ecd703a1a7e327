// The compressed texts as the game reads them on first use: the bytes as they are, and the same
// bytes well compressed, which is how a damaged list gets past the checksum to the XML.
#include "data/lang/lang_proxy.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "varnok/crypto/zip_utils.h"

namespace {

void Load(std::string_view resource) {
  const quib::fuzz::FreshEngine game;
  quib::LangProxy& texts = quib::LangProxy::inst();
  texts.LoadText(resource);
  texts.getText("LB_DailyReward_CONTENT", {{"w", "1"}});
  texts.getTexts("LB_");
  for (const std::string& language : texts.getAllKey()) {
    quib::LangueModel::inst().langueCode = language;
    texts.ChangeLanguage();
    texts.getText("LB_DailyReward_CONTENT");
  }
  texts.IsChinese();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = quib::fuzz::Bytes(data, size);
  Load(bytes);
  Load(varnok::ZipUtils::Deflate(bytes));
  return 0;
}
