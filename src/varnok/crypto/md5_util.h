#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "varnok/crypto/bytes.h"

namespace varnok {

// How a text becomes bytes. Ascii writes '?' for what it cannot hold; Utf16 is little-endian.
enum class TextEncoding : std::uint8_t { Utf8, Utf16, Ascii };

namespace MD5Util {

// The 16 digest bytes; none for an empty text.
std::optional<Bytes> MD5Byte(std::string_view input, TextEncoding encode = TextEncoding::Utf8);

// 32 lower-case digits, for the empty text too.
std::string GetMD5Hash(std::string_view input);

// 32 upper-case digits; none for an empty text.
std::optional<std::string> MD5Encrypt(std::string_view input,
                                      TextEncoding encode = TextEncoding::Utf8);
// The first 16 digits when `length` is 16, else all 32.
std::optional<std::string> MD5Encrypt(std::string_view input, int length);

}  // namespace MD5Util
}  // namespace varnok
