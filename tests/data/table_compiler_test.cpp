/*
 * Runs the table and language compilers on sources written to a temporary folder, then checks
 * either the failures they report or the output as the game loads it. Compiled does the whole run
 * in its constructor, and a test reads its failures and folders afterwards. The output folder also
 * serves the engine as resources, so the compiled texts can be looked up through LangProxy.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "data/config/game_config.h"
#include "data/lang/lang_proxy.h"
#include "engine/core/files.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using Files = std::map<std::string, std::string>;
using quib::GameConfig::getConfig;

// Compiles a few sources with the table and language steps, and keeps an engine on the result.
struct Compiled {
  // The sources are taken by value so that a default English file can be added; a test's own
  // en_US.lang wins, as try_emplace does not overwrite. The earlier outputs must be written before
  // CompileConfig, which reads the level maps among them.
  explicit Compiled(Files sources, const Files& earlierOutputs = {}) {
    sources.try_emplace("lang/en_US.lang",
                        "# Comment\nHELLO = Hello, %name% & 10% <r>more = less\n");
    for (const auto& [name, text] : sources) {
      const std::filesystem::path path = source.Path() + "/" + name;
      std::filesystem::create_directories(path.parent_path());
      engine::ReplaceFile(path, text);
    }
    Build build(source.Path(), output.Path());
    for (const auto& [name, text] : earlierOutputs) build.Write(name, text);
    CompileConfig(build);
    CompileLanguages(build);
    failures = build.Finish();
  }

  engine::TemporaryFolder source;
  engine::TemporaryFolder output;
  // Declared after output because its initialiser uses that folder's path.
  engine::Engine engine{{.resourceFolders = {output.Path()}}};
  std::vector<std::string> failures;
};

TEST(TableCompiler, KeepsTheLevelsThatHaveMapsAndCompletesThem) {
  const Files rows = {{"config/a.textproto", "levels { nId: 1 rewards {} }"},
                      {"config/b.textproto", "levels { nId: 203 nLevelTime: 90 rewards {} }"}};
  {
    const Compiled compiled(rows,
                            {{"LevelRecords/203.json", R"({"HeroPosX": 2, "HideCave": "c"})"}});
    ASSERT_THAT(compiled.failures, testing::IsEmpty());
    ASSERT_TRUE(quib::GameConfig::LoadData(
        engine::ReadFile(compiled.output.Path() + "/Data/GameConfig").value()));
    // Level 1 has no map and is dropped without a failure. For 203, world 2 and level 3 come from
    // the id, the time from the row and the hero's position from the map.
    ASSERT_EQ(getConfig().levels.size(), 1U);
    const quib::GameConfigLevel& level = getConfig().levels[0];
    EXPECT_EQ(std::tuple(level.nWorldId, level.nWorldLevel, level.nLevelTime, level.HeroPosX,
                         level.HideCave),
              std::tuple(2, 3, 90, 2.0f, "c"));
    // Only the first equals sign splits a line, and the lone percent sign is no placeholder.
    EXPECT_EQ(quib::LangProxy::inst().getText("HELLO", "name", "Quib"),
              "Hello, Quib & 10% \nmore = less");
  }
  // The opposite case is an error: a map without a row would otherwise be lost.
  EXPECT_THAT(Compiled(rows, {{"LevelRecords/7.json", "{}"}}).failures,
              testing::ElementsAre(testing::HasSubstr("level 7 has a map but no row")));
}

TEST(TableCompiler, RefusesBrokenContentWithFileLineAndReason) {
  struct Case {
    std::string file;
    std::string text;
    std::string failure;
  };
  const Case cases[] = {
      {"config/t.textproto", "\nbets { wieght: 1 }", ":2: Message type"},
      {"config/t.textproto", "bets { nId: 1 }\nbets { nId: 1 }",
       ":2: this nId is negative or repeated"},
      {"config/t.textproto", "\nlevels { nId: 1 }", ":2: a level needs a reward"},
      {"config/t.textproto", "constants {\nTXT_LB_No: 'NO' }", ":2: unknown text key NO"},
      {"config/t.textproto", R"(tutorials { steps { operate: '{"hl": {"hintTxt": "NO"}}' } })",
       ":1: unknown text key NO"},
      {"config/t.textproto",
       "merchandises { icon: 'UI.Common.UIIconGem' }\nmerchandises { icon: 'UI.Common.UIIconGum' }",
       ":2: unknown icon class"},
      {"lang/en_US.lang", "A = 1\n\nA = 2", ":3: the key A is already on line 1"},
      {"lang/en_US.lang", "A = 1\nB: 2", ":2: expected KEY = text"},
      {"lang/de.lang", "", ":1: the key HELLO is missing"},
      {"lang/de.lang", "\nHELLO = Hallo, %Name%", ":2: the placeholders differ"},
      {"lang/de.lang", "HELLO = 10% Hallo, %name%\nBYE = Tschüss", ":2: English has no key BYE"},
      {"lang/xx.lang", "", ":1: the file's name is no language code"},
  };
  for (const Case& c : cases) {
    // The empty icon file makes UIIconGem a known class, so that only the misspelt UIIconGum
    // fails.
    const Compiled compiled({{c.file, c.text}, {"ui/Common/icons/IconGem.xml", ""}});
    // ElementsAre with one matcher also demands that a single mistake gives a single failure.
    EXPECT_THAT(compiled.failures, testing::ElementsAre(testing::HasSubstr(c.file + c.failure)));
  }
}

}  // namespace
}  // namespace content
