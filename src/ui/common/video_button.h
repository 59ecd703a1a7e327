// Buttons that play a rewarded video follow whether one is ready, for as long as they live.
#pragma once

namespace engine {
class Widget;
}

namespace quib {

// A video is loaded and may be shown now: one may load before videos are unlocked.
bool IsVideoReady();

// It still takes taps, which then tell the player that no video is ready.
void GreyWithoutVideo(engine::Widget& button);
void DisableWithoutVideo(engine::Widget& button);

}  // namespace quib
