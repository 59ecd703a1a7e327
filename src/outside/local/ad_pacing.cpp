/*
 * Reads the limits on interstitials from a JSON resource; without the file, or without a gap in
 * it, the defaults stay, which hold nothing back.
 */
#include "outside/local/ad_pacing.h"

#include "engine/core/engine.h"
#include "engine/core/value.h"
#include "engine/resources/resources.h"

namespace outside {

AdPacing AdPacing::Shipped() {
  const auto json = engine::Singleton<engine::Resources>().ReadJson(kFile);
  return json ? FromJson(*json) : AdPacing{};
}

AdPacing AdPacing::FromJson(const engine::Value& json) {
  json.AllowOnly({"gapSeconds", "placementCaps"});
  AdPacing pacing;
  if (const engine::Value* gap = json.Find("gapSeconds")) pacing.gapSeconds = gap->AsDouble();
  for (const auto& [placement, cap] : json["placementCaps"].Members()) {
    // A cap of 0 closes the placement for the whole run.
    pacing.placementCaps[placement] = cap.AsInt();
  }
  return pacing;
}

}  // namespace outside
