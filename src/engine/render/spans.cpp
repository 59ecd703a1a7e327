/*
 * Cuts one axis of a nine-slice sprite into head, middle and tail. The repeating form starts from
 * the stretched cut and replaces its middle with pieces at their source length.
 */
#include "engine/render/spans.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<Span> StretchSpans(SlicedAxis axis, float start, float length) {
  const float borders = axis.head + axis.tail;
  // Borders of 30 and 10 in a length of 20 shrink by half to 15 and 5, leaving the middle no
  // length.
  const float shrink = borders > length ? length / borders : 1;
  const float head = axis.head * shrink;
  const float tail = axis.tail * shrink;
  return {{0, axis.head, start, head},
          {axis.head, axis.length - borders, start + head, length - head - tail},
          {axis.length - axis.tail, axis.tail, start + length - tail, tail}};
}

std::vector<Span> RepeatSpans(SlicedAxis axis, float start, float length, float low, float high) {
  const std::vector<Span> stretched = StretchSpans(axis, start, length);
  const Span& middle = stretched[1];
  const float period = middle.sourceLength;
  // Without a middle to repeat, the loop below would never advance.
  if (period <= 0) return stretched;

  std::vector<Span> spans{stretched.front()};
  const float end = middle.start + middle.length;
  const auto first = static_cast<int>(std::max(0.0f, std::floor((low - middle.start) / period)));
  for (int i = first;; ++i) {
    const float at = middle.start + static_cast<float>(i) * period;
    if (at >= std::min(end, high)) break;
    // The last repeat is cut in source and area alike, so it isn't squeezed: a period of 10 over
    // 25 gives 10, 10 and 5.
    const float shown = std::min(period, end - at);
    spans.push_back({middle.source, shown, at, shown});
  }
  spans.push_back(stretched.back());
  return spans;
}

}  // namespace engine
