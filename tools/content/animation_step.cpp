/*
 * Writes each animation source to the build and then checks it by constructing the rig or clips
 * that its name announces, discarding the result.
 */
#include "engine/animation/clips.h"
#include "engine/animation/rig.h"
#include "tools/content/steps.h"

namespace content {

void CompileAnimations(Build& build) {
  const auto sources = build.Sources("anim", ".json");
  // All are written before any is checked, since a rig may extend another.
  for (const std::string& source : sources) {
    build.Write("anim/" + ResourcePath(source), build.Read(source));
  }
  for (const std::string& source : sources) {
    build.Try(source, [&] {
      // Reading the JSON is part of the attempt, so a source that does not parse is handled like
      // one whose contents are wrong.
      const engine::Value text = build.ReadJson(source);
      if (ResourcePath(source).ends_with(engine::Rig::kExtension)) {
        const engine::Rig checked(text);
      } else if (ResourcePath(source).ends_with(engine::Clips::kExtension)) {
        const engine::Clips checked(text);
      } else {
        text.Fail("the name must end in .rig.json or .clips.json");
      }
    });
  }
}

}  // namespace content
