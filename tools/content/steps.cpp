#include "tools/content/steps.h"

#include "engine/core/engine.h"

namespace content {

std::vector<std::string> Compile(const std::string& sourceFolder, const std::string& outputFolder,
                                 std::vector<std::string> otherResources) {
  otherResources.insert(otherResources.begin(), outputFolder);
  const engine::Engine engine({.resourceFolders = std::move(otherResources)});
  Build build(sourceFolder, outputFolder);

  CopyFiles(build);
  // What is drawn.
  CompileArt(build);

  // What moves.
  CompileAnimations(build);

  // What is made of those.
  CompileObjects(build);
  // Where it stands.
  CompileMaps(build);

  // The tables and the texts.
  CompileConfig(build);
  CompileLanguages(build);
  CompileMusic(build);

  // What is heard.
  CompileEffects(build);

  // The screens.
  CompileUi(build);

  return build.Finish();
}

void CopyFiles(Build& build) {
  constexpr std::string_view kFolder = "files/";
  for (const std::string& source : build.Sources(kFolder)) {
    build.Try(source, [&] {
      if (source.ends_with(".json")) build.ReadJson(source);
      build.Write(source.substr(kFolder.size()), build.Read(source));
    });
  }
}

}  // namespace content
