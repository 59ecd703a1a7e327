#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace varnok {

// A value on its way to becoming text: a text, a truth value, an integer or a number.
class TextValue {
 public:
  // Not explicit: it stands for any of these in an argument list.
  TextValue() = default;
  TextValue(std::string text) : value_(std::move(text)) {}
  TextValue(std::string_view text) : value_(std::string(text)) {}
  TextValue(const char* text) : value_(std::string(text != nullptr ? text : "")) {}
  TextValue(bool flag) : value_(std::string(flag ? "True" : "False")) {}
  TextValue(char letter) : value_(std::string(1, letter)) {}
  TextValue(std::integral auto integer) : value_(static_cast<std::int64_t>(integer)) {}
  TextValue(float number) : value_(number) {}
  TextValue(double number) : value_(number) {}

  // Without a specifier a number has the fewest digits that read back the same. "D2" pads an
  // integer to two digits, "X2" does so in hexadecimal, "F1" gives one decimal.
  std::string ToString(std::string_view specifier = {}) const;

 private:
  std::variant<std::string, std::int64_t, float, double> value_;
};

namespace TextUtil {

// Replaces {0}, {1:D2}, ... by the values' texts; {{ and }} are plain braces. Throws
// std::invalid_argument for a malformed placeholder or one without a value. Any thread may call.
std::string FormatList(std::string_view format, std::span<const TextValue> values);

template <typename... Values>
  requires(std::constructible_from<TextValue, const Values&> && ...)
std::string Format(std::string_view format, const Values&... values) {
  const std::initializer_list<TextValue> list{TextValue(values)...};
  return FormatList(format, list);
}

inline std::string Format(std::string_view format, std::span<const TextValue> values) {
  return FormatList(format, values);
}

}  // namespace TextUtil
}  // namespace varnok
