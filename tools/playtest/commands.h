#pragma once

#include <span>
#include <string>
#include <string_view>

namespace playtest {

class Playtest;

// The words of a line after its command.
using Arguments = std::span<const std::string_view>;

// Carries out one line, given as its words. Throws Failure.
void RunCommand(Playtest& game, std::span<const std::string_view> words);
// One line about each command.
std::string CommandHelp();

// A length of time in a script: a number that is not negative. Throws Failure.
double Seconds(std::string_view word);

}  // namespace playtest
