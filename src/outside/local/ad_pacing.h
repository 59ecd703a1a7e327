#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {
class Value;
}

namespace outside {

// How often the publisher lets the network show interstitials, as a mediation's settings would.
// The game asks wherever it always asks; while these hold one back, the network has none ready.
// A rewarded video, which the player asks for, is never held back.
struct AdPacing {
  // In the resources.
  static constexpr const char* kFile = "ad_pacing.json";

  // The settings that ship with the game; none without the file.
  static AdPacing Shipped();
  static AdPacing FromJson(const engine::Value& json);

  // Seconds of play from the start of a run, and from the close of any full-screen ad, before an
  // interstitial is ready.
  double gapSeconds = 0;
  // How many interstitials each of these placements may show in a run; the rest have no cap.
  std::map<std::string, int, std::less<>> placementCaps;
};

}  // namespace outside
