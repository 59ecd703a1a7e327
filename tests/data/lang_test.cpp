/*
 * Covers the path from a compressed property list to a translated text. PList parses the XML and
 * applies its replacements, LangProxy picks the dictionary of the language chosen in LangueModel,
 * and getText fills the placeholders. The proxy and the model are singletons, so a table loaded by
 * Load stays in use until the next load or restart.
 */
#include <gmock/gmock.h>

#include "data/lang/lang_proxy.h"
#include "data/lang/plist.h"
#include "engine/host/device.h"
#include "engine/host/preferences.h"
#include "framework/engine_names.h"
#include "tests/support/test_engine.h"
#include "varnok/crypto/zip_utils.h"

namespace quib {
namespace {

using testing::ElementsAre;

// Wraps the dictionaries in a list with a document type that cannot be fetched and with text after
// the end tag; neither may stop the parser.
LangProxy& Load(const std::string& languages) {
  LangProxy::inst().LoadText(varnok::ZipUtils::Deflate(
      "<!DOCTYPE plist SYSTEM 'nowhere.dtd'><plist><dict>" + languages + "</dict></plist>padding"));
  return LangProxy::inst();
}

TEST(PList, AppliesItsReplacementsToTextsButNotToKeys) {
  // The XML entities are decoded first and the replacements follow, so a doubly escaped &amp;lt;
  // still ends as <. Four spaces and three both become two, as in one pass that turns each pair
  // into one space: 3 gives 1 + 1.
  const std::pair<std::string, std::string> cases[] = {
      {"one&lt;r&gt;two&lt;R&gt;three", "one\ntwo\nthree"},
      {"it&#39;s &quot;a&quot; &amp; b", "it's \"a\" & b"},
      {"&amp;lt;twice&amp;gt;", "<twice>"},
      {"a    b   c", "a  b  c"},
      {"a <b>bold</b> word", "a <b>bold</b> word"},
      {"Привет 世界", "Привет 世界"},
  };
  for (const auto& [stored, text] : cases) {
    const PList list = PList::Parse(
        "<plist><dict><key>a&amp;b</key><string>earlier</string>\n"
        "<key>a&amp;b</key><string>" +
        stored + "</string></dict></plist>");
    // The key occurs twice but makes one entry, holding the later text.
    ASSERT_EQ(list.Entries().size(), 1U);
    EXPECT_EQ(*list.Find("a&amp;b")->Text(), text);
  }
}

TEST(LangProxy, TranslatesFillsPlaceholdersAndFallsBack) {
  const TestEngine engine;
  const LangProxy& lang = Load(R"(
      <key>ENGLISH</key><dict>
        <key>LOCKED</key><string>%w% is locked, %w%! v%s%</string>
        <key>WORLD_1</key><string>Desert</string>
        <key>WORLD_2</key><array><string>no text</string></array>
      </dict>
      <key>GERM</key><dict><key>WORLD_1</key><string>Wüste</string></dict>
      <key>FRENCH</key><string>no dictionary</string>)");
  // Values passed as a plain argument list are translated when they are keys; those in the braced
  // form below are inserted as they are. A placeholder without a value stays visible.
  EXPECT_EQ(lang.getText("LOCKED", "w", "WORLD_1", "s", "1.0"), "Desert is locked, Desert! v1.0");
  EXPECT_EQ(lang.getText("LOCKED", {{"w", "WORLD_1"}}), "WORLD_1 is locked, WORLD_1! v%s%");
  EXPECT_THAT(lang.getTexts(" WORLD "), ElementsAre("Desert", ""));

  // Only German has a usable dictionary. A table that is no dictionary, a missing one and an
  // unknown code all fall back to English as a whole.
  for (const auto& [code, text] :
       {std::pair{"de", "Wüste"}, {"fr", "Desert"}, {"ru", "Desert"}, {"zz", "Desert"}}) {
    LangueModel::inst().ChangeLangue(code);
    EXPECT_EQ(lang.getText("WORLD_1"), text) << code;
  }
  LangueModel::inst().ChangeLangue("de");
  EXPECT_EQ(lang.getText("LOCKED"), "LOCKED") << "a language never borrows single texts";
}

TEST(LangProxy, GivesKeysWhenTheTableIsDamaged) {
  const TestEngine engine;
  EXPECT_EQ(LangProxy::inst().getText("LB_Yes"), "Yes");
  EXPECT_EQ(Load("<key>ENGLISH</key><dict>").getText("LB_Yes"), "LB_Yes");
  LangProxy::inst().LoadText("not compressed");
  EXPECT_EQ(LangProxy::inst().getText("LB_Yes"), "LB_Yes");
}

TEST(LangueModel, KeepsTheChoiceButBelievesOnlyKnownCodes) {
  TestEngine engine;
  const auto codeAfterRestart = [&] {
    engine.Restart();
    // Set after the restart and before LangueModel is created, which reads it when no valid choice
    // is stored.
    Singleton<Device>().language = "Korean";
    return LangueModel::inst().langueCode;
  };
  EXPECT_EQ(codeAfterRestart(), "kp");
  LangueModel::inst().ChangeLangue("fr");
  EXPECT_EQ(codeAfterRestart(), "fr");
  Singleton<Preferences>().SetString("langue_code", "../../etc");
  EXPECT_EQ(codeAfterRestart(), "kp");
}

}  // namespace
}  // namespace quib
