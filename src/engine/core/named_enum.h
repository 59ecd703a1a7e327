#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an enum class whose names are known at run time. Values are plain decimal numbers.
//
//   NAMED_ENUM(RotateType, None = -2, Anticlockwise, PingPong);
#define NAMED_ENUM(Name, ...)                                                               \
  enum class Name { __VA_ARGS__ };                                                          \
  [[maybe_unused]] constexpr std::string_view EnumeratorText(Name) { return #__VA_ARGS__; } \
  static_assert(true)

// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                              \
  enum class Name { __VA_ARGS__ };                                                \
  friend constexpr std::string_view EnumeratorText(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

struct Enumerator {
  std::string_view name;
  int value = 0;
};

std::vector<Enumerator> ParseEnumerators(std::string_view text);

template <class E>
concept NamedEnum = requires(E value) { EnumeratorText(value); };

template <NamedEnum E>
const std::vector<Enumerator>& Enumerators() {
  static const std::vector<Enumerator> kAll = ParseEnumerators(EnumeratorText(E{}));
  return kAll;
}

// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
  for (const Enumerator& e : Enumerators<E>()) {
    if (e.value == static_cast<int>(value)) return std::string(e.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const Enumerator& e : Enumerators<E>()) {
    if (e.name == name) return static_cast<E>(e.value);
  }
  return std::nullopt;
}

}  // namespace engine
