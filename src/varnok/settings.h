#pragma once

#include <string>
#include <string_view>

namespace varnok {

// A text of content/files/settings.json: an address, a link, a unit id or a cipher's default.
// Throws for a key that the file lacks.
const std::string& Setting(std::string_view key);

// Replaces a setting for as long as the engine runs.
void OverrideSetting(std::string_view key, std::string_view value);

}  // namespace varnok
