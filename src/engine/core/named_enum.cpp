/*
 * Turns an enumerator list given as text into names, which still point into that text, and values.
 */
#include "engine/core/named_enum.h"

#include "engine/core/text.h"

namespace engine {

std::vector<Enumerator> ParseEnumerators(std::string_view text) {
  std::vector<Enumerator> all;
  int next = 0;
  for (const std::string_view entry : Split(text, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;
    // An explicit value restarts the count: "None = -2, Anticlockwise, PingPong" gives -2, -1 and
    // 0.
    if (sides.size() > 1) next = ParseInt(sides[1]).value();
    all.push_back({Trim(sides[0]), next++});
  }
  return all;
}

}  // namespace engine
