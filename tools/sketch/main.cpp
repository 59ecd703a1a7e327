/*
 * Turns a sketch into a .tmx map, or prints the types that the level rules allow in one. Both
 * modes begin by loading those rules from content/levels. A map is drafted, compiled and checked
 * in memory before anything is written. Exceptions from either mode end in main as a message on
 * stderr and exit status 1, while a wrong call prints the usage and gives 2.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/files.h"
#include "tools/content/maps/level.h"
#include "tools/sketch/draft.h"

namespace {

constexpr std::string_view kUsage =
    "usage: quib-sketch SKETCH OUT.tmx   makes a map of a sketch (see content/levels/README.md)\n"
    "       quib-sketch --types          lists what can be placed\n";

void ListTypes(const content::LevelRules& rules) {
  for (const auto& [name, type] : rules.Types()) {
    std::string line = fmt::format("{} {}x{}{}", name, type.size.x, type.size.y,
                                   type.stretches ? " stretches" : "");
    for (const content::PropertyRule& rule : type.properties) {
      const std::string text = rule.key + "=" + rule.Expected();
      // A required property stands bare; an optional one is put in brackets, with its fallback, if
      // there is one, after a colon.
      line += rule.required
                  ? " " + text
                  : fmt::format(" [{}{}]", text, rule.fallback ? ": " + *rule.fallback : "");
    }
    fmt::print("{}\n", line);
    for (const auto& [symbol, settings] : type.symbols.Members()) {
      fmt::print("    {}  {}\n", symbol, settings.AsText());
    }
  }
}

void MakeMap(const std::string& from, const std::string& to, const content::LevelRules& rules) {
  const auto text = engine::ReadFile(from);
  if (!text) throw std::runtime_error("cannot read " + from);
  const engine::tmx::Map map = sketch::Draft(*text, from, rules);
  // Faults are better found now, while they can be told by the sketch's lines.
  content::CompileLevel(map, 1, rules);
  content::CheckPlayable(map, rules);
  // This comes after the checks, so a sketch that throws above leaves an earlier map as it was.
  // The absolute path gives even a bare "out.tmx" a parent folder.
  std::filesystem::create_directories(std::filesystem::absolute(to).parent_path());
  engine::ReplaceFile(to, sketch::WriteTmx(map, to));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The flag counts only when it stands alone; beside a second argument it is read as a sketch's
  // path.
  const bool listing = arguments == std::vector<std::string>{"--types"};
  if (!listing && arguments.size() != 2) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  try {
    // The program lies in build/<preset>/.
    const content::LevelRules rules(
        std::filesystem::weakly_canonical(engine::ProgramFolder() + "/../../content/levels"));
    listing ? ListTypes(rules) : MakeMap(arguments[0], arguments[1], rules);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  return 0;
}
