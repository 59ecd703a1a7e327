#pragma once

#include <string_view>

#include "outside/local/ad_card.h"

namespace quib {

// How far this player is from what a house ad would promote, by the name of the creative's page: a
// world is open once one of its levels is, and near when the next win opens one; the wheel, the
// heroes and the giants come with Greenfield, where the lobby first shows the first two. A name it
// does not know stays locked.
outside::Reach HouseAdReach(std::string_view subject);

}  // namespace quib
