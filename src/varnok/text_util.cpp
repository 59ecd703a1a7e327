/*
 * Fills numbered placeholders with values turned into text. FormatList walks the format once,
 * reads each index with ReadCount and hands the specifier to TextValue::ToString, which passes
 * numbers on to NumberText. A malformed part at any of these steps ends in Refuse, so no partial
 * text is returned.
 */
#include "varnok/text_util.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace varnok {
namespace {

constexpr int kDefaultDecimals = 2;
constexpr std::size_t kMostDigits = 99;

[[noreturn]] void Refuse(std::string_view format) {
  throw std::invalid_argument(fmt::format("Bad text format '{}'.", format));
}

// The whole view must be digits with a value up to 99: empty text, a sign or a trailing letter is
// refused.
std::size_t ReadCount(std::string_view digits, std::string_view format) {
  std::size_t count = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(std::to_address(digits.begin()), end, count);
  if (error != std::errc{} || stop != end || count > kMostDigits) Refuse(format);
  return count;
}

template <typename Number>
std::string NumberText(Number number, std::string_view specifier) {
  if (specifier.empty()) return fmt::format("{}", number);
  const char kind = specifier.front();
  const std::string_view digits = specifier.substr(1);
  // Comes before the integer cases so that whole numbers take decimals too: 3 with "F1" gives
  // "3.0".
  if (kind == 'F' || kind == 'f') {
    return fmt::format("{:.{}f}", static_cast<double>(number),
                       digits.empty() ? kDefaultDecimals : ReadCount(digits, specifier));
  }
  if constexpr (std::integral<Number>) {
    const std::size_t width = digits.empty() ? 1 : ReadCount(digits, specifier);
    // The sign counts towards fmt's width, so a negative number gets one place more: -5 with "D2"
    // gives "-05".
    if (kind == 'D' || kind == 'd') return fmt::format("{:0{}}", number, width + (number < 0));
    if (kind == 'X') return fmt::format("{:0{}X}", number, width);
    if (kind == 'x') return fmt::format("{:0{}x}", number, width);
  }
  Refuse(specifier);
}

}  // namespace

std::string TextValue::ToString(std::string_view specifier) const {
  return std::visit(
      [&]<typename T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
          // Texts ignore the specifier, and so do truth values and letters, which are stored as
          // text.
          return value;
        } else {
          return NumberText(value, specifier);
        }
      },
      value_);
}

std::string TextUtil::FormatList(std::string_view format, std::span<const TextValue> values) {
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char letter = format[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (at + 1 < format.size() && format[at + 1] == letter) {
      text += format[++at];
    } else {
      const std::size_t close = format.find('}', at);
      if (letter == '}' || close == std::string_view::npos) Refuse(format);
      // For "{1:D2}" this is "1:D2", which gives index 1 and the specifier "D2".
      const std::string_view inside = format.substr(at + 1, close - at - 1);
      const std::size_t colon = inside.find(':');
      const std::size_t index = ReadCount(inside.substr(0, colon), format);
      if (index >= values.size()) Refuse(format);
      text +=
          values[index].ToString(colon == std::string_view::npos ? "" : inside.substr(colon + 1));
      at = close;
    }
  }
  return text;
}

}  // namespace varnok
