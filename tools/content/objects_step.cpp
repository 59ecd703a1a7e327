#include "engine/scene/object_template.h"
#include "tools/content/steps.h"

namespace content {

using engine::ObjectTemplate;

void CompileObjects(Build& build) {
  const auto sources = build.Sources("objects", ".json");
  // All are written before any is checked, since they refer to each other.
  for (const std::string& source : sources) {
    build.Write(ResourcePath(source) + std::string(ObjectTemplate::kExtension), build.Read(source));
  }
  for (const std::string& source : sources) {
    build.Try(source, [&] {
      engine::CheckTemplate(ObjectTemplate(ResourcePath(source), build.ReadJson(source)));
    });
  }
}

}  // namespace content
