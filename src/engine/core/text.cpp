/*
 * Cuts text into pieces and reads numbers, booleans and colours, giving nothing for malformed
 * input. The number readers share one path: ParseNumber drops surrounding blanks and a plus sign,
 * then ParseDigits converts. Trim, Split and Words return views, so the caller's text must outlive
 * them.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

template <class T, class... Base>
std::optional<T> ParseDigits(std::string_view text, Base... base) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
  // Overflow shows in `error` and leftovers in `end`, so "12x" gives nothing rather than 12.
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return ParseDigits<T>(text);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find(separator);
    // Without a further separator `end` is npos, and substr takes all the rest. "a,,b" gives "a",
    // "" and "b".
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(text);
  // std::from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  const auto spells = [word = Trim(text)](std::string_view lower) {
    return std::equal(word.begin(), word.end(), lower.begin(), lower.end(),
                      [](unsigned char a, char b) { return std::tolower(a) == b; });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  text = Trim(text);
  if (text.size() == 4) {
    // Doubles each digit, so "#fa0" is read as "#ffaa00"; the first character is kept for the '#'
    // check below.
    return ParseColor(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]});
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto bits = ParseDigits<unsigned>(text.substr(1), 16);
  if (!bits) return std::nullopt;
  if (text.size() == 7) return Color::FromRgb(*bits);
  // The last two digits are alpha: "#2b214080" gives the colour 2b2140 with alpha 128 / 255.
  return Color::FromRgb(*bits >> 8, static_cast<float>(*bits & 255) / 255);
}

}  // namespace engine
