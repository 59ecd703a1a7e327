#include "engine/animation/ease.h"

#include <array>

#include "engine/core/math.h"

namespace engine {
namespace {

// Swings a tenth past the start.
constexpr float kBackSwing = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// A ball dropped at t = 1 and seen backwards; each bounce lasts half as long as the one before.
float Bounce(float t) {
  constexpr float kFallTime = 1 / 2.75f;
  float peakTime = 1;
  float halfWidth = kFallTime;
  while (t < peakTime - halfWidth && halfWidth > kFallTime / 8) {
    peakTime -= 1.5f * halfWidth;
    halfWidth /= 2;
  }
  const float fromPeak = t - peakTime;
  return (halfWidth * halfWidth - fromPeak * fromPeak) / (kFallTime * kFallTime);
}

// The In form of each family, in the order of Ease.
constexpr std::array<float (*)(float), 10> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * ((kBackSwing + 1) * t - kBackSwing); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies.at(index / 3);
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
