#pragma once

#include <string>
#include <string_view>

namespace quib {

// The address of a component or a picture of the Common package, by its name.
inline std::string CommonUrl(std::string_view item) { return "ui://Common/" + std::string(item); }

}  // namespace quib
