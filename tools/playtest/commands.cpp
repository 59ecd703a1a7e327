/*
 * Turns the words of a script line into calls on a Playtest. RunCommand finds the row of kCommands
 * whose usage starts with the first word, checks the number of words against that usage, and
 * passes the rest to the row's function. The same usage text feeds the help, so the two agree. The
 * functions read their arguments by index and rely on that count check; what they cannot make
 * sense of they refuse with a Failure.
 */
#include "tools/playtest/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/text.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/player.h"
#include "tools/playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

// The pad's four and the system's back key, or any key by the name the keyboard gives it ("Up",
// "W", "Escape").
void PostKeyNamed(std::string_view name, bool down) {
  constexpr std::array<std::pair<std::string_view, Key>, 5> kKeys{{{"left", Key::Left},
                                                                   {"right", Key::Right},
                                                                   {"jump", Key::Space},
                                                                   {"attack", Key::X},
                                                                   {"back", Key::Back}}};
  // These names are tried first and must match in case: "left" is found here, while "Left" goes on
  // to the keyboard's own names below.
  for (const auto& [known, key] : kKeys) {
    if (name == known) {
      Singleton<Input>().PostKey(key, down);
      return;
    }
  }
  if (!Singleton<Input>().PostKeyNamed(name, down)) {
    throw Failure("the keys are left, right, jump, attack, back, or a key's name such as Up");
  }
}

void Wait(Playtest& game, Arguments words) { game.Wait(Seconds(words[0])); }

void Down(Playtest& /*game*/, Arguments words) { PostKeyNamed(words[0], true); }

void Up(Playtest& /*game*/, Arguments words) { PostKeyNamed(words[0], false); }

quib::WindowId WindowNamed(std::string_view name) {
  if (const auto id = EnumFromName<quib::WindowId>(name)) return *id;
  throw Failure("no such window");
}

void Until(Playtest& game, Arguments words) {
  // The only command with an optional argument, and so the only one that must look at the size
  // before it reads a word.
  AwaitWindow(game, WindowNamed(words[0]), words.size() > 1 ? Seconds(words[1]) : kWindowPatience);
}

void Tap(Playtest& game, Arguments words) {
  TapAt(game, AwaitWidget(game, WindowNamed(words[0]), words[1]));
}

void Where(Playtest& game, Arguments words) {
  const Vec2 centre = AwaitWidget(game, WindowNamed(words[0]), words[1]);
  // The widget's centre is in the screen's own units. With a pixel scale of 2, a centre at 100, 50
  // prints "200 100".
  const Vec2 pixel = centre * Singleton<Screen>().PixelScale();
  game.Print(fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y));
}

void Level(Playtest& game, Arguments words) {
  const std::optional<int> id = ParseInt(words[0]);
  if (!id) throw Failure("a level's id is a number");
  EnterLevel(game, *id);
}

void WatchAd(Playtest& game, Arguments /*words*/) { CloseAd(game); }

void Monkey(Playtest& game, Arguments words) { RunMonkey(game, Seconds(words[0])); }

void State(Playtest& game, Arguments /*words*/) { game.Print(GameState().ToJson()); }

void Suspend(Playtest& game, Arguments words) { game.Suspend(Seconds(words[0])); }

void Shot(Playtest& game, Arguments words) { game.TakeSnapshot().SavePng(std::string(words[0])); }

void Crash(Playtest& game, Arguments /*words*/) { game.Crash(); }

struct Command {
  // The name and a word for each argument; those in brackets may be left out.
  std::string_view usage;
  std::string_view help;
  void (*run)(Playtest& game, Arguments words);
};

// A new command needs only its function and a row here. Its usage must begin with the name,
// separate the arguments by spaces, and put each optional one in a single bracketed word after the
// required ones, since RunCommand counts words and brackets.
constexpr Command kCommands[] = {
    {"wait SECONDS", "runs frames", Wait},
    {"until WINDOW [SECONDS]", "runs until that window is shown and no cloud covers it", Until},
    {"tap WINDOW child/child", "touches that widget once it is within reach", Tap},
    {"where WINDOW child/child", "prints the pixel that a tap on it would touch", Where},
    {"down KEY", "presses left, right, jump, attack, back, or a key by its name (Up, W, Escape)",
     Down},
    {"up KEY", "releases it", Up},
    {"closead", "watches an ad, if one shows, and touches its close button", WatchAd},
    {"level ID", "enters that level, free and unchecked, and waits for play to start", Level},
    {"suspend SECONDS", "pauses the application for that long", Suspend},
    {"monkey SECONDS", "plays at random", Monkey},
    {"state",
     "prints the scene, windows, items, hero, play state, moving objects and the scene's digest as "
     "one line of JSON",
     State},
    {"shot FILE.png", "saves the frame", Shot},
    {"crash", "exits at once, without the quit steps", Crash},
};

}  // namespace

// The words must not be empty, as the first is read without a check.
void RunCommand(Playtest& game, std::span<const std::string_view> words) {
  for (const Command& command : kCommands) {
    const std::vector<std::string_view> form = Words(command.usage);
    if (form.front() != words.front()) continue;
    // Each '[' stands for one word that may be missing. "until WINDOW [SECONDS]" has three words
    // and one bracket, so a line of two or three words passes, the command's name included; "level
    // ID" takes exactly two.
    const size_t optional = std::count(command.usage.begin(), command.usage.end(), '[');
    if (words.size() > form.size() || words.size() < form.size() - optional) {
      throw Failure(fmt::format("expected \"{}\"", command.usage));
    }
    // The name is cut off, so words[0] in a command's function is its first argument.
    command.run(game, words.subspan(1));
    return;
  }
  throw Failure("no such command");
}

std::string CommandHelp() {
  std::string help;
  for (const Command& command : kCommands) {
    // The usage is padded to 28 characters to line up the help texts. A longer one would not be
    // cut but would push its own help to the right.
    help += fmt::format("  {:28}{}\n", command.usage, command.help);
  }
  return help;
}

double Seconds(std::string_view word) {
  constexpr double kLongest = 1e10;
  // from_chars leaves the number alone when it fails, so the negative start makes an empty word or
  // one too large for a double fail the range test below, even where the whole word was consumed.
  double seconds = -1;
  const char* end = word.data() + word.size();
  // The whole word must be used up: "1.5" passes, while "5s" stops at the s. Infinity exceeds the
  // limit, and NaN fails both comparisons.
  if (std::from_chars(word.data(), end, seconds).ptr == end && seconds >= 0 &&
      seconds <= kLongest) {
    return seconds;
  }
  throw Failure(fmt::format("\"{}\" is not a number of seconds", word));
}

}  // namespace playtest
