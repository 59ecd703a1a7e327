#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/routes/route.h"

namespace routes {

struct SearchResult {
  std::optional<Route> route;
  // How the route goes, or where the search was stuck.
  std::string remarks;
};

// Looks for keys that win the level with all its stars, by trying them on the real game.
SearchResult Search(int levelId, int mostTries, std::uint64_t seed);

}  // namespace routes
