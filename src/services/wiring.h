#pragma once

namespace quib {

// Leads what the earlier rows ask of the services (analytics, crash reports, the inventory's two ad
// calls, the notifications at quit) to them. It starts nothing. Call it once, before the first
// scene.
void ConnectServices();

}  // namespace quib
