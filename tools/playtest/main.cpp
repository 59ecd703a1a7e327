/*
 * Runs a game from a script, given as a file or on the standard input. main describes the options
 * and lets RunProgram call its last argument, which opens the script and hands it to Play. Play
 * feeds the lines to one Playtest, whose output goes to the standard output.
 */
#include <ctime>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/playtest.h"

namespace {

double ParseMoment(const std::string& text) {
  std::tm moment{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &moment);
  // A null means that the text did not fit the form, as with "2027-01-15"; anything left over,
  // such as a closing "Z", is refused too.
  if (rest == nullptr || *rest != '\0') {
    throw CLI::ValidationError("--now", "expected a moment such as 2027-01-15T12:00:00");
  }
  // timegm reads the fields as UTC, so the machine's time zone does not matter:
  // 1970-01-01T00:01:00 gives 60.
  return static_cast<double>(timegm(&moment));
}

// Line by line, so that another program can play through a pipe.
void Play(const playtest::Options& options, std::istream& script) {
  playtest::Playtest game(options);
  for (std::string line; std::getline(script, line);) game.Run(line);
  game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
  playtest::Options options{.print = [](const std::string& line) {
    // Flushed at each line, or a program at the other end of a pipe could wait for an answer that
    // still sits in the buffer.
    std::cout << line << '\n' << std::flush;
  }};
  std::string script;
  bool show = false;

  CLI::App command{"Plays the game from a script, on a virtual clock.", "quib-playtest"};
  command.add_option("--data-dir", options.dataFolder, "The data folder; by default a fresh one")
      ->type_name("DIR");
  command.add_option("--seed", options.seed, "For the random numbers")->type_name("N");
  command
      .add_option_function<std::string>(
          "--now", [&](const std::string& text) { options.now = ParseMoment(text); },
          "When the game starts, UTC")
      ->type_name("YYYY-MM-DDThh:mm:ss");
  command.add_option("--lang", options.language, "The system language")->type_name("CODE");
  quib::AddSizeOption(command, options.size);
  command.add_flag("--show", show, "Play in a window, in real time");
  command.add_option("SCRIPT", script, "A file, or - for the standard input")->required();
  command.footer("A script's lines; # starts a comment:\n" + playtest::CommandHelp());

  return quib::RunProgram(command, argc, argv, [&] {
    // Decided in here because show has its value only once the command line has been parsed.
    options.display = show ? engine::DisplayKind::Window : engine::DisplayKind::Offscreen;
    std::ifstream file;
    if (script != "-") {
      // ExistingFile returns a fault, or an empty string if all is well. It refuses folders and
      // missing files; the test after opening catches a file that exists but cannot be read.
      if (const std::string fault = CLI::ExistingFile(script); !fault.empty()) {
        throw CLI::ValidationError(fault);
      }
      file.open(script);
      if (!file) throw CLI::ValidationError("cannot read " + script);
    }
    Play(options, script == "-" ? std::cin : file);
  });
}
