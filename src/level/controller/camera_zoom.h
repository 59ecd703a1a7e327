#pragma once

namespace quib {

// The camera's z while it follows the hero, and for a close-up.
inline constexpr float kCameraFollowZ = -6.72f;
inline constexpr float kCameraCloseZ = -5.32f;

}  // namespace quib
