#pragma once

#include <string>
#include <string_view>

namespace varnok::StringUtils {

inline bool IsNullOrEmpty(std::string_view str) { return str.empty(); }

// A new random identifier, in groups of 8-4-4-4-12 lower-case hexadecimal digits.
std::string GetUUID();

// Whether the text is enclosed in braces or in brackets; what is inside is not looked at.
bool IsJson(std::string_view str);

// Removes every <tag>.
std::string RemoveHtmlFlag(std::string_view strhtml);

// From the first `start` to the end of the first `end`. Throws std::out_of_range without them.
std::string GetHemlFlagStr(std::string_view Content, std::string_view start, std::string_view end);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace varnok::StringUtils

// These draw from the system's entropy, not from the game's repeatable random numbers.
namespace varnok::RandomStringBuilderUtil {

int createNum();
std::string createBigAbc();
std::string createSmallAbc();
// Digits, small letters and capitals; each of the three is equally likely.
std::string Create(int length);
std::string CreateNum(int length);

}  // namespace varnok::RandomStringBuilderUtil
