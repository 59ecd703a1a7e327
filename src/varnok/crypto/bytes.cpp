/*
 * Wraps the Base64 routines of mbed TLS. Each function makes a buffer that is large enough, lets
 * the library fill it and keeps only the length reported back.
 */
#include "varnok/crypto/bytes.h"

#include <mbedtls/base64.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace varnok {

std::string ToBase64(ByteView bytes) {
  // Every started group of three bytes takes four symbols: 4 bytes need (4 + 2) / 3 * 4 = 8, and 1
  // more.
  Bytes out(((bytes.size() + 2) / 3 * 4) + 1);  // The encoder adds a terminator.
  std::size_t length = 0;
  mbedtls_base64_encode(out.data(), out.size(), &length, bytes.data(), bytes.size());
  return TextOf(ByteView(out).first(length));
}

Bytes FromBase64(std::string_view text) {
  const ByteView in = BytesOf(text);
  // The decoder would silently drop an incomplete last group.
  const auto symbols = std::ranges::count_if(in, [](int c) { return std::isspace(c) == 0; });
  // Decoded data is never longer than its text.
  Bytes out(in.size());
  std::size_t length = 0;
  if (symbols % 4 != 0 ||
      mbedtls_base64_decode(out.data(), out.size(), &length, in.data(), in.size()) != 0) {
    throw std::invalid_argument("The text is not Base64.");
  }
  out.resize(length);
  return out;
}

}  // namespace varnok
