#include "app/command_line.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/host/folders.h"
#include "tools/preview/contact_sheet.h"
#include "tools/preview/subjects.h"

namespace {

using namespace engine;

constexpr float kMapZoom = 0.375f;

struct Options {
  std::string output;
  std::vector<std::string> subjects;
  std::vector<int> levels;
  preview::Staging staging;
  int width = 1600;
  float zoom = 0;
  std::string background = "#9fd4f5";
};

void PrintFault(LogLevel level, std::string_view text) {
  if (level >= LogLevel::Error) std::fprintf(stderr, "%s\n", std::string(text).c_str());
}

void Preview(const Options& options) {
  const auto background = ParseColor(options.background);
  if (!background) throw CLI::ValidationError("--background", "expected a colour such as #ffffff");
  if (options.subjects.empty() && options.levels.empty()) throw CLI::RequiredError("A subject");

  const TemporaryFolder data;
  const Engine engine({.dataFolder = data.Path(), .resourceFolders = {BuiltResourceFolder()}});
  Singleton<LogStream>().onLine.Add(&PrintFault);
  const float usualZoom = options.levels.empty() ? 1 : kMapZoom;
  const float zoom = options.zoom > 0 ? options.zoom : usualZoom;
  preview::ContactSheet sheet(options.width, zoom, *background);
  preview::AddSubjects(sheet, options.subjects, options.staging);
  for (const int level : options.levels) {
    const float stripWidth = static_cast<float>(options.width) / (zoom * kPixelsPerUnit);
    preview::AddMap(sheet, level, stripWidth, options.staging);
  }
  sheet.Develop().SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command{"Draws templates, animations and maps side by side.", "quib-preview"};
  command.add_option("OUTPUT", options.output, "The PNG file to write")->required();
  command.add_option("SUBJECT", options.subjects,
                     "A template, rig or sprite; PATH:NAME plays that animation, clip or state, "
                     "and RIG:* every animation");
  command.add_option("--map", options.levels, "The whole map of that level id, in strips");
  command.add_option("--frames", options.staging.frames, "Show this many moments of each subject")
      ->check(CLI::Range(1, 100));
  command.add_option("--seconds", options.staging.seconds, "The time that the moments span")
      ->check(CLI::Range(0.0, 600.0));
  command.add_flag("--live", options.staging.live, "Run the game's own components too");
  command.add_option("--zoom", options.zoom, "1 for subjects and 0.375 for maps, if not given")
      ->check(CLI::Range(0.05, 16.0));
  command.add_option("--width", options.width, "The widest the picture gets")
      ->check(CLI::Range(160, 8192));
  command.add_option("--background", options.background, "#rrggbb");
  return quib::RunProgram(command, argc, argv, [&] { Preview(options); });
}
