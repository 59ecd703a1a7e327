// The compressed texts as the game reads them on first use.
#include "data/lang/lang_proxy.h"
#include "tests/fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quib::fuzz::FreshEngine game;
  quib::LangProxy& texts = quib::LangProxy::inst();
  texts.LoadText(quib::fuzz::Bytes(data, size));
  texts.getText("LB_DailyReward_CONTENT", {{"w", "1"}});
  texts.getTexts("LB_");
  for (const std::string& language : texts.getAllKey()) {
    quib::LangueModel::inst().langueCode = language;
    texts.ChangeLanguage();
  }
  texts.IsChinese();
  return 0;
}
