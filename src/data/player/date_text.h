// Local dates and times as the save file holds them: "2027-01-15 12:00:00".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace quib {

std::string LocalNowText();
// Nothing for a text of another form, or a date that does not exist.
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

}  // namespace quib
