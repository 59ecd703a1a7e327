#pragma once

#include <vector>

namespace engine {

// Along one axis: which pixels of a sprite cover which stretch of the area that it fills.
struct Span {
  float source = 0;
  float sourceLength = 0;
  float start = 0;
  float length = 0;
};

// A sprite along one axis: its length, and its two borders.
struct SlicedAxis {
  float length = 0;
  float head = 0;
  float tail = 0;
};

// The borders keep their length, unless they do not fit; the middle is stretched.
std::vector<Span> StretchSpans(SlicedAxis axis, float start, float length);
// The middle is repeated instead; repeats outside `low` to `high` are left out.
std::vector<Span> RepeatSpans(SlicedAxis axis, float start, float length, float low, float high);

}  // namespace engine
