#include "tools/playtest/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/text.h"
#include "engine/host/input.h"
#include "outside/local/placeholder_ads.h"
#include "tools/playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;

Key KeyNamed(std::string_view name) {
  constexpr std::array<std::pair<std::string_view, Key>, 5> kKeys{{{"left", Key::Left},
                                                                   {"right", Key::Right},
                                                                   {"jump", Key::Space},
                                                                   {"attack", Key::X},
                                                                   {"back", Key::Escape}}};
  for (const auto& [known, key] : kKeys) {
    if (name == known) return key;
  }
  throw Failure("the keys are left, right, jump, attack and back");
}

void Wait(Playtest& game, Arguments words) { game.Wait(Seconds(words[0])); }

void Down(Playtest& /*game*/, Arguments words) {
  Singleton<Input>().PostKey(KeyNamed(words[0]), true);
}

void Up(Playtest& /*game*/, Arguments words) {
  Singleton<Input>().PostKey(KeyNamed(words[0]), false);
}

void CloseAd(Playtest& game, Arguments /*words*/) {
  constexpr double kMoment = 0.1;
  const auto& ads = Singleton<outside::PlaceholderAds>();
  do {
    game.Wait(kMoment);
  } while (ads.Card() && !ads.Card()->Closable());
  if (!ads.Card()) return;
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Singleton<Input>().PostTouch({Touch::kMouse, phase, outside::AdCard::CloseButton().Centre()});
  }
  game.Wait(kMoment);
}

void Suspend(Playtest& game, Arguments words) { game.Suspend(Seconds(words[0])); }

void Shot(Playtest& game, Arguments words) { game.TakeSnapshot().SavePng(std::string(words[0])); }

void Crash(Playtest& game, Arguments /*words*/) { game.Crash(); }

struct Command {
  // The name and a word for each argument; those in brackets may be left out.
  std::string_view usage;
  std::string_view help;
  void (*run)(Playtest& game, Arguments words);
};

constexpr Command kCommands[] = {
    {"wait SECONDS", "runs frames", Wait},
    {"down KEY", "presses left, right, jump, attack or back", Down},
    {"up KEY", "releases it", Up},
    {"closead", "watches an ad, if one shows, and touches its close button", CloseAd},
    {"suspend SECONDS", "pauses the application for that long", Suspend},
    {"shot FILE.png", "saves the frame", Shot},
    {"crash", "exits at once, without the quit steps", Crash},
};

}  // namespace

void RunCommand(Playtest& game, std::span<const std::string_view> words) {
  for (const Command& command : kCommands) {
    const std::vector<std::string_view> form = Words(command.usage);
    if (form.front() != words.front()) continue;
    const size_t optional = std::count(command.usage.begin(), command.usage.end(), '[');
    if (words.size() > form.size() || words.size() < form.size() - optional) {
      throw Failure(fmt::format("expected \"{}\"", command.usage));
    }
    command.run(game, words.subspan(1));
    return;
  }
  throw Failure("no such command");
}

std::string CommandHelp() {
  std::string help;
  for (const Command& command : kCommands) {
    help += fmt::format("  {:28}{}\n", command.usage, command.help);
  }
  return help;
}

double Seconds(std::string_view word) {
  constexpr double kLongest = 1e10;
  double seconds = -1;
  const char* end = word.data() + word.size();
  if (std::from_chars(word.data(), end, seconds).ptr == end && seconds >= 0 &&
      seconds <= kLongest) {
    return seconds;
  }
  throw Failure(fmt::format("\"{}\" is not a number of seconds", word));
}

}  // namespace playtest
