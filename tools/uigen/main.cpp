// quib-uigen OUTPUT UI_FOLDER
//
// Writes the binding classes and the binder of every package in UI_FOLDER to
// OUTPUT/skins/<Package>/.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/uigen/skin_writer.h"

namespace {

namespace fs = std::filesystem;

// An unchanged file keeps its time stamp, so that editing a layout recompiles nothing.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  std::ostringstream old;
  old << std::ifstream(file).rdbuf();
  if (old.str() == text) return;
  fs::create_directories(file.parent_path());
  if (!(std::ofstream(file) << text << std::flush)) {
    throw std::runtime_error(file.string() + ": cannot be written");
  }
}

void Generate(const fs::path& output, const fs::path& folder) {
  const uigen::UiSources sources(folder);
  for (const auto& [name, package] : sources.Packages()) {
    if (package.borrowed) continue;
    for (const auto& [file, text] : uigen::WriteSkins(sources, package)) {
      WriteIfChanged(output / "skins" / name / file, text);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: quib-uigen OUTPUT UI_FOLDER\n", stderr);
    return 2;
  }
  try {
    Generate(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
