#pragma once

#include <string>
#include <string_view>

// Text as the Base64 of one gzip stream. The empty text stays empty both ways.
namespace varnok::ZipUtils {

std::string gzip(std::string_view str);
// Throws std::invalid_argument on bad Base64 or a damaged stream.
std::string ungzip(std::string_view compressedStr);

}  // namespace varnok::ZipUtils
