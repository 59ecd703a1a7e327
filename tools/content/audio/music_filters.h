#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/content/audio/music_signal.h"

// Second-order filters at the music's rate, from their analogue forms, for mastering and
// measuring a piece.
namespace content {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

  // Takes another filter's coefficients and keeps this one's state, for a cutoff that moves.
  void Retune(const Biquad& to) {
    b0 = to.b0;
    b1 = to.b1;
    b2 = to.b2;
    a1 = to.a1;
    a2 = to.a2;
  }
};

inline Biquad HighPass(double hertz, double q) {
  const double w = 2 * std::numbers::pi * hertz / Stereo::kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  return {(1 + std::cos(w)) / 2 / a0, -(1 + std::cos(w)) / a0, (1 + std::cos(w)) / 2 / a0,
          -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

inline Biquad LowPass(double hertz, double q) {
  const double w = 2 * std::numbers::pi * hertz / Stereo::kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  return {(1 - std::cos(w)) / 2 / a0, (1 - std::cos(w)) / a0, (1 - std::cos(w)) / 2 / a0,
          -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

// Unity gain at `hertz`, falling away on both sides; a `q` of 1.41 passes about an octave.
inline Biquad BandPass(double hertz, double q) {
  const double w = 2 * std::numbers::pi * hertz / Stereo::kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}

inline Biquad LowShelf(double hertz, double decibels) {
  const double a = std::pow(10, decibels / 40);
  const double w = 2 * std::numbers::pi * hertz / Stereo::kRate;
  const double c = std::cos(w);
  const double slope = 2 * std::sqrt(a) * std::sin(w) / std::numbers::sqrt2;
  const double a0 = (a + 1) + (a - 1) * c + slope;
  return {a * ((a + 1) - (a - 1) * c + slope) / a0, 2 * a * ((a - 1) - (a + 1) * c) / a0,
          a * ((a + 1) - (a - 1) * c - slope) / a0, -2 * ((a - 1) + (a + 1) * c) / a0,
          ((a + 1) + (a - 1) * c - slope) / a0};
}

// Runs a filter over a signal taken as a loop: once to settle, so that the start hears the end,
// then again for the result.
template <typename Filter>
void FilterLoop(std::vector<double>& signal, Filter filter) {
  for (int pass = 0; pass < 2; ++pass) {
    for (double& x : signal) {
      const double y = filter(x);
      if (pass == 1) x = y;
    }
  }
}

}  // namespace content
