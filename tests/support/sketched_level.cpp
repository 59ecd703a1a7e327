/*
 * Compiles a sketched level with the rules of the content folder and hands its templates to the
 * running engine's Resources, so that later loads by path find them.
 */
#include "tests/support/sketched_level.h"

#include "engine/scene/object_template.h"
#include "tests/support/test_engine.h"
#include "tools/content/maps/level.h"
#include "tools/sketch/draft.h"

namespace sketch {

engine::Value ProvideLevel(int levelId, std::string_view text) {
  const content::LevelRules rules(engine::TestSourcePath("../content/levels"));
  const content::CompiledLevel level =
      content::CompileLevel(Draft(text, "sketch", rules), levelId, rules);
  for (const auto& [path, description] : level.templates) {
    engine::Singleton<engine::Resources>().Provide<engine::ObjectTemplate>(
        path,
        std::make_shared<engine::ObjectTemplate>(path.substr(path.rfind('/') + 1), description));
  }
  return level.record;
}

}  // namespace sketch
