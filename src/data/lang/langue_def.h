/*
 * Pairs the short language codes with the names that key the language table, by position in two
 * parallel lists.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quib {

namespace LangueCode {

inline constexpr std::string_view en_US = "en_US";
inline constexpr std::string_view pt = "pt";
inline constexpr std::string_view ru = "ru";
inline constexpr std::string_view jp = "jp";
inline constexpr std::string_view fr = "fr";
inline constexpr std::string_view kp = "kp";
inline constexpr std::string_view sp = "sp";
inline constexpr std::string_view de = "de";
inline constexpr std::array LangList = {en_US, pt, ru, jp, fr, kp, sp, de};

}  // namespace LangueCode

namespace LangueDef {

// The language's key in the language table; empty for an unknown code.
constexpr std::string_view GetLangueName(std::string_view code) {
  // The order must follow LangList: "jp" is at index 3 there and so gives "JAPANESE". The size
  // comes from LangList, so a code added without a name here still compiles and gives an empty
  // name.
  constexpr std::array<std::string_view, LangueCode::LangList.size()> kNames = {
      "ENGLISH", "PORTUGUESE", "RUSSIAN", "JAPANESE", "FRENCH", "KOREAN", "SPANISH", "GERMAN"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (LangueCode::LangList[i] == code) return kNames[i];
  }
  return {};
}

}  // namespace LangueDef
}  // namespace quib
