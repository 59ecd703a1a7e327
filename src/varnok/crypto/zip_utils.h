#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok::ZipUtils {

// Text as the Base64 of one gzip stream. The empty text stays empty both ways.
std::string gzip(std::string_view str);
// Throws std::invalid_argument on bad Base64 or a damaged stream.
std::string ungzip(std::string_view compressedStr);

// Bytes as one zlib stream (RFC 1950). A damaged stream inflates to nothing.
std::string Deflate(std::string_view bytes);
std::optional<std::string> Inflate(std::string_view stream);

}  // namespace varnok::ZipUtils
