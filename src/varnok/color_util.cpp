/*
 * Converts colours to and from hexadecimal text. Both parsers only bring the text into a long form
 * and leave the digits themselves to engine::ParseColor.
 */
#include "varnok/color_util.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/text.h"
#include "varnok/string_utils.h"
#include "varnok/text_util.h"

namespace varnok::ColorUtil {

std::string ColorToHex(engine::Color color) {
  // Rounds to the nearest step instead of cutting off: a channel of 0.2 is 51, written "33".
  const auto byte = [](float channel) { return std::lrint(channel * 255); };
  return TextUtil::Format("{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b),
                          byte(color.a));
}

engine::Color HexToColor(std::string_view hex) {
  constexpr std::size_t kDigits = 8;
  std::string digits = StringUtils::ReplaceAll(hex, "#", "");
  // "FF8000" gains an opaque alpha and becomes "FF8000ff". Fewer than six digits stay below eight
  // even so, and the size test below rejects them whatever ParseColor says.
  if (digits.size() < kDigits) digits += "ff";
  const auto color = engine::ParseColor("#" + digits.substr(0, kDigits));
  if (!color || digits.size() < kDigits) {
    throw std::invalid_argument("Not a hexadecimal colour: " + std::string(hex));
  }
  return *color;
}

std::optional<engine::Color> TryParseHtml(std::string_view text) {
  const bool isShort = text.starts_with('#') && (text.size() == 4 || text.size() == 5);
  if (!isShort) return engine::ParseColor(text);
  std::string doubled = "#";
  // Doubles each digit, so "#f80" becomes "#ff8800".
  for (const char digit : text.substr(1)) doubled.append(2, digit);
  return engine::ParseColor(doubled);
}

}  // namespace varnok::ColorUtil
