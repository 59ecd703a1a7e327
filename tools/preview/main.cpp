/*
 * A command-line tool that draws game assets into one PNG file. The options are parsed into an
 * Options object, and Preview checks them, starts an engine on a temporary data folder and then
 * takes one of two ways: UI components through DrawComponents, or subjects and maps on a shared
 * contact sheet. If components are given, subjects and levels are not drawn.
 */
#include "app/command_line.h"
#include "data/lang/lang_proxy.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/host/folders.h"
#include "engine/widgets/stage.h"
#include "framework/window/text_tool.h"
#include "tools/preview/components.h"
#include "tools/preview/contact_sheet.h"
#include "tools/preview/subjects.h"

namespace {

using namespace engine;

constexpr float kMapZoom = 0.375f;

struct Options {
  std::string output;
  std::vector<std::string> subjects;
  std::vector<int> levels;
  std::vector<std::string> components;
  std::string size = "1280x720";
  std::string language = "en_US";
  std::vector<std::string> resources;
  preview::Staging staging;
  int width = 1600;
  // 0 stands for not given; the usual zoom is then chosen in Preview. The option's range starts at
  // 0.05, so the two cannot be confused.
  float zoom = 0;
  std::string background = "#9fd4f5";
};

void PrintFault(LogLevel level, std::string_view text) {
  // Copied into a string because a string_view need not end in a zero byte, which "%s" relies on.
  if (level >= LogLevel::Error) std::fprintf(stderr, "%s\n", std::string(text).c_str());
}

Snapshot PreviewComponents(const Options& options, Color background) {
  const auto screen = PixelSize::Parse(options.size);
  if (!screen) throw CLI::ValidationError("--size", "expected a size such as 1920x1080");
  // The language, the translation and the tag parser are all set before DrawComponents creates the
  // first widget, so that its texts can use them.
  quib::LangueModel::inst().langueCode = options.language;
  Singleton<Stage>().translate = [](const auto& key) {
    return quib::LangProxy::inst().getText(key);
  };
  Singleton<Stage>().SetTagParser(std::make_unique<quib::MyUBBParser>());
  return preview::DrawComponents(
      options.components, {*screen, options.staging.seconds, options.zoom > 0 ? options.zoom : 1,
                           options.width, background});
}

void Preview(const Options& options) {
  // The colour and the presence of a subject are checked before the engine starts, so a mistyped
  // call fails without loading anything.
  const auto background = ParseColor(options.background);
  if (!background) throw CLI::ValidationError("--background", "expected a colour such as #ffffff");
  if (options.subjects.empty() && options.levels.empty() && options.components.empty()) {
    throw CLI::RequiredError("A subject");
  }

  // Declared before the engine and so destroyed after it: the folder outlives the engine that uses
  // it.
  const TemporaryFolder data;
  std::vector<std::string> resources = options.resources;
  resources.push_back(BuiltResourceFolder());
  const Engine engine({.dataFolder = data.Path(), .resourceFolders = resources});
  Singleton<LogStream>().onLine.Add(&PrintFault);
  if (!options.components.empty()) {
    PreviewComponents(options, *background).SavePng(options.output);
    return;
  }
  // One zoom serves the whole sheet, so subjects drawn together with a map are also shown at 0.375
  // unless a zoom is given.
  const float usualZoom = options.levels.empty() ? 1 : kMapZoom;
  const float zoom = options.zoom > 0 ? options.zoom : usualZoom;
  preview::ContactSheet sheet(options.width, zoom, *background);
  preview::AddSubjects(sheet, options.subjects, options.staging);
  for (const int level : options.levels) {
    // The world units that fill the picture's width at this zoom, so that Add need not shrink a
    // strip.
    const float stripWidth = static_cast<float>(options.width) / (zoom * kPixelsPerUnit);
    preview::AddMap(sheet, level, stripWidth, options.staging);
  }
  sheet.Develop().SavePng(options.output);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App command{"Draws templates, animations, maps or screens side by side.", "quib-preview"};
  command.add_option("OUTPUT", options.output, "The PNG file to write")->required();
  command.add_option("SUBJECT", options.subjects,
                     "A template, rig or sprite; PATH:NAME plays that animation, clip or state, "
                     "and RIG:* every animation");
  command.add_option("--map", options.levels, "The whole map of that level id, in strips");
  command.add_option("--ui", options.components,
                     "UI components instead: Package/Name or Package/*, then perhaps "
                     ":controller=page,child/controller=page,transition");
  command.add_option("--size", options.size, "The screen that UI components are laid out for");
  command.add_option("--lang", options.language, "The language of their texts");
  command.add_option("--resources", options.resources, "Another compiled folder to look in");
  // At least 1 matters: AddSubjects steps through its takes by this number and would never get on
  // with 0.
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
  // The lambda holds the options by reference, so it sees the values that parsing has filled in.
  return quib::RunProgram(command, argc, argv, [&] { Preview(options); });
}
