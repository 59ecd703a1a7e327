/*
 * Measures the frame rate and shows it as text. OnFrame adds each frame's rate to a running sum,
 * the ReadOut routine turns that sum into a mean at intervals and empties it, and Controls draws
 * the latest text. OnFirstFrame starts the routine only in a debug build.
 */
#include "framework/debug/hud_fps.h"

#include <fmt/format.h>

#include "engine/scene/fields.h"
#include "varnok/game_util.h"

namespace quib {
namespace {

constexpr float kSmoothRate = 30;
constexpr float kCrawlingRate = 10;
constexpr int kMostDecimals = 10;
constexpr Color kGreen{0, 1, 0};

}  // namespace

void HUDFPS::Describe(Fields<HUDFPS>& fields) {
  fields.Add("startRect", &HUDFPS::startRect)
      .Add("updateColor", &HUDFPS::updateColor)
      .Add("allowDrag", &HUDFPS::allowDrag)
      .Add("frequency", &HUDFPS::frequency)
      .Add("nbDecimal", &HUDFPS::nbDecimal);
}
REGISTER_COMPONENT(HUDFPS);

void HUDFPS::OnFirstFrame() {
  if (!varnok::GameUtil::isDebugBuild()) {
    SetEnabled(false);
    return;
  }
  Place(startRect);
  StartRoutine(ReadOut());
}

void HUDFPS::OnFrame() {
  // A delta of zero would divide by zero below.
  if (Time().delta <= 0) return;
  accum_ += Time().scale / Time().delta;
  ++frames_;
}

Routine HUDFPS::ReadOut() {
  while (true) {
    co_await Seconds{frequency};
    if (frames_ == 0) continue;
    // Reads and resets both totals together, so each reading covers its own interval: rates of 50
    // and 25 give 37.5.
    const float rate = std::exchange(accum_, 0.0f) / static_cast<float>(std::exchange(frames_, 0));
    sFPS_ = fmt::format("{:.{}f}", rate, Clamp(nbDecimal, 0, kMostDecimals));
    if (!updateColor) continue;
    frameColor = rate > kCrawlingRate ? kRed : kYellow;
    if (rate >= kSmoothRate) frameColor = kGreen;
  }
}

std::vector<DebugControl> HUDFPS::Controls() {
  return {{.kind = DebugControl::Kind::CentredLabel, .area = WindowRect(), .text = sFPS_ + " FPS"}};
}

}  // namespace quib
