/*
 * Computes MD5 digests of text and writes them as hexadecimal digits. MD5Byte converts the text to
 * the chosen encoding first, and both forms of MD5Encrypt build on it and pass on its missing
 * result for an empty text. GetMD5Hash goes straight to Digest and so has a result for that too.
 */
#include "varnok/crypto/md5_util.h"

#include <fmt/format.h>
#include <iconv.h>
#include <mbedtls/md5.h>

#include <stdexcept>

namespace varnok::MD5Util {
namespace {

constexpr int kDigestBytes = 16;
constexpr int kShortFormDigits = 16;

Bytes Digest(ByteView input) {
  Bytes digest(kDigestBytes);
  mbedtls_md5_ret(input.data(), input.size(), digest.data());
  return digest;
}

std::string ToUtf16(std::string utf8) {
  // Two bytes for each input byte are always enough: an ASCII letter grows from 1 to 2, longer
  // characters do not grow beyond that.
  std::string wide(utf8.size() * 2, '\0');
  char* in = utf8.data();
  char* out = wide.data();
  std::size_t inLeft = utf8.size();
  std::size_t outLeft = wide.size();
  iconv_t converter = iconv_open("UTF-16LE", "UTF-8");
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // iconv stops at a sequence it cannot convert, so input left over means bad text. The converter
  // is already closed here and does not leak.
  if (inLeft > 0) throw std::invalid_argument("The text is not UTF-8.");
  wide.resize(wide.size() - outLeft);
  return wide;
}

std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const std::uint8_t byte : BytesOf(utf8)) {
    // Continuation bytes have the form 10xxxxxx. Skipping them gives one '?' for each character,
    // not for each byte: "né" becomes "n?".
    const bool continuesLetter = (byte & 0xC0) == 0x80;
    if (!continuesLetter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

}  // namespace

std::optional<Bytes> MD5Byte(std::string_view input, TextEncoding encode) {
  if (input.empty()) return std::nullopt;
  if (encode == TextEncoding::Utf16) return Digest(BytesOf(ToUtf16(std::string(input))));
  if (encode == TextEncoding::Ascii) return Digest(BytesOf(ToAscii(input)));
  return Digest(BytesOf(input));
}

std::string GetMD5Hash(std::string_view input) {
  return fmt::format("{:02x}", fmt::join(Digest(BytesOf(input)), ""));
}

std::optional<std::string> MD5Encrypt(std::string_view input, TextEncoding encode) {
  const auto digest = MD5Byte(input, encode);
  if (!digest) return std::nullopt;
  return fmt::format("{:02X}", fmt::join(*digest, ""));
}

std::optional<std::string> MD5Encrypt(std::string_view input, int length) {
  // With one argument this picks the overload that takes an encoding, so it does not call itself.
  auto digits = MD5Encrypt(input);
  if (digits && length == kShortFormDigits) digits->resize(kShortFormDigits);
  return digits;
}

}  // namespace varnok::MD5Util
