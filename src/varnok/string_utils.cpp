/*
 * Builds random identifiers and strings and makes small edits to plain text. Random characters
 * come from Draw, which asks the system's entropy afresh, so no seed or state links two calls. The
 * text helpers leave their input untouched and return new strings.
 */
#include "varnok/string_utils.h"

#include <random>
#include <stdexcept>

#include "engine/core/text.h"

namespace varnok {
namespace {

int Draw(int first, int last) {
  std::random_device entropy;
  return std::uniform_int_distribution(first, last)(entropy);
}

// The letters must not be empty, since the range would then end at -1, below its start.
char DrawFrom(std::string_view letters) {
  return letters[Draw(0, static_cast<int>(letters.size()) - 1)];
}

}  // namespace

namespace StringUtils {

std::string GetUUID() {
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";  // RFC 4122, version 4.
  for (char& digit : id) {
    if (digit == 'x') digit = DrawFrom("0123456789abcdef");
    // Limits this digit to the RFC's variant, binary 10xx. No drawn digit is an x or y, so a place
    // is filled only once.
    if (digit == 'y') digit = DrawFrom("89ab");
  }
  return id;
}

bool IsJson(std::string_view str) {
  str = engine::Trim(str);
  return (str.starts_with('{') && str.ends_with('}')) ||
         (str.starts_with('[') && str.ends_with(']'));
}

std::string RemoveHtmlFlag(std::string_view strhtml) {
  std::string text;
  while (!strhtml.empty()) {
    const std::size_t close = strhtml.front() == '<' ? strhtml.find('>') : std::string_view::npos;
    // An opening bracket that is never closed, or closed at once, stays as text.
    const bool isTag = close != std::string_view::npos && close > 1;
    if (!isTag) text += strhtml.front();
    strhtml.remove_prefix(isTag ? close + 1 : 1);
  }
  return text;
}

std::string GetHemlFlagStr(std::string_view Content, std::string_view start, std::string_view end) {
  const std::size_t from = Content.find(start);
  const std::size_t to = Content.find(end);
  // A missing start leaves `from` at npos, above any possible end, so the second test refuses it
  // too.
  if (to == std::string_view::npos || to + end.size() < from) {
    throw std::out_of_range("The text has no such stretch.");
  }
  return std::string(Content.substr(from, to + end.size() - from));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found again and again without end, so it returns the text unchanged.
  // Replacements are not searched again: "aaa" with "aa" to "b" gives "ba".
  for (auto at = text.find(from); !from.empty() && at != std::string_view::npos;
       at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace StringUtils

namespace RandomStringBuilderUtil {

int createNum() { return Draw(0, 9); }
std::string createBigAbc() { return {static_cast<char>(Draw('A', 'Z'))}; }
std::string createSmallAbc() { return {static_cast<char>(Draw('a', 'z'))}; }

std::string Create(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) {
    const int kind = Draw(0, 2);
    if (kind == 0) text += CreateNum(1);
    if (kind == 1) text += createSmallAbc();
    if (kind == 2) text += createBigAbc();
  }
  return text;
}

std::string CreateNum(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += std::to_string(createNum());
  return text;
}

}  // namespace RandomStringBuilderUtil
}  // namespace varnok
