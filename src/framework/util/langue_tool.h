#pragma once

#include <string>

namespace quib::LangueTool {

// The game's code for the device's language; "en_US" for one that the game does not have.
std::string GetSystemDefaultLangue();

}  // namespace quib::LangueTool
