// The kind of device that the game presents itself as, to outside services and to its own layout.
#pragma once

namespace quib::Capabilities {

inline constexpr int Platform = 11;
inline constexpr char Os[] = "Android";

}  // namespace quib::Capabilities

namespace quib::PlatformTool {

inline constexpr bool isIOS = false;
inline constexpr bool isAndroid = true;
// Whether the screen has a notch, and how many pixels one takes.
inline constexpr bool hasBangs = false;
inline constexpr int BANGS_HEIGHT = 60;

}  // namespace quib::PlatformTool
