/*
 * Converts between UTF-8 bytes and code points, one letter at a time.
 */
#include "engine/render/utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastLetter = 0x10ffff;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  letters.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The leading ones give the sequence's length: none for ASCII, two to four for a longer
    // letter. A single one marks a stray following byte.
    const int length = std::countl_one(lead);
    char32_t letter = lead & (0x7f >> length);
    int read = 1;
    // A byte that doesn't continue the sequence is left unread, so it starts the next letter and
    // only the broken one is replaced.
    for (; read < length && i < text.size() && (text[i] & 0xc0) == 0x80; ++read) {
      letter = letter << 6 | (text[i++] & 0x3f);
    }
    const bool wellFormed = length == 0 || (length >= 2 && length <= 4 && read == length);
    letters.push_back(wellFormed && letter <= kLastLetter ? letter : kReplacement);
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view letters) {
  std::string text;
  for (const char32_t letter : letters) {
    if (letter < 0x80) {
      text.push_back(static_cast<char>(letter));
      continue;
    }
    int following = 1 + static_cast<int>(letter >= 0x800) + static_cast<int>(letter >= 0x10000);
    // The shift leaves the length mark in the low byte: U+00E9 has one following byte and becomes
    // c3 a9.
    text.push_back(static_cast<char>(0xff80 >> following | letter >> 6 * following));
    while (following-- > 0) {
      text.push_back(static_cast<char>(0x80 | (letter >> 6 * following & 0x3f)));
    }
  }
  return text;
}

}  // namespace engine
