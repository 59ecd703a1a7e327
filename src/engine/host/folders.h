#pragma once

#include <string>
#include <string_view>

namespace engine {

// These throw, with one line that says what is wrong.

// The folder of that name in the user's data home.
std::string DefaultDataFolder(std::string_view name);
// Makes the folder if need be, and sees that files can be made in it.
void PrepareDataFolder(const std::string& folder);
// The compiled content beside the running program.
std::string BuiltResourceFolder();

}  // namespace engine
