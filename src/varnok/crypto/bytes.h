#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace varnok {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView BytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

// RFC 4648, standard alphabet with padding. Decoding throws std::invalid_argument on other text.
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

}  // namespace varnok
