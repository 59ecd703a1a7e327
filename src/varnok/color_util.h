#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace varnok::ColorUtil {

// "RRGGBBAA".
std::string ColorToHex(engine::Color color);
// Six or eight digits; every '#' is ignored. Throws std::invalid_argument for anything else.
engine::Color HexToColor(std::string_view hex);
// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> TryParseHtml(std::string_view text);

}  // namespace varnok::ColorUtil
