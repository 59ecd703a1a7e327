#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varnok::IpUtil {

enum class ADDRESSFAM : std::uint8_t { IPv4 = 0, IPv6 = 1 };

// The first address of the last interface that has one of that family; "" when none has.
// None when IPv6 is asked of a system without it.
std::optional<std::string> GetIP(ADDRESSFAM Addfam);

}  // namespace varnok::IpUtil
