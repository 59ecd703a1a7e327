/*
 * Works out smooth values between keys, and where a playing stands in its timeline. A Playhead
 * stores unwrapped seconds; each query folds them into the timeline it is given, by that
 * timeline's length and wrap mode. The same small tolerance is used for passing events and for
 * reaching the end.
 */
#include "engine/animation/timeline.h"

#include <cstdint>
#include <utility>

namespace engine {
namespace {

using Keys = std::vector<Keyframe<float>>;

// Frame times that should add up to a timeline's length may fall short of it by rounding.
constexpr double kTimeTolerance = 1e-5;

// The straight slope into the key at `index`.
float Chord(const Keys& keys, std::size_t index) {
  const float span = keys[index].time - keys[index - 1].time;
  return span > 0 ? (keys[index].value - keys[index - 1].value) / span : 0;
}

// The harmonic mean of the two chords at a key is what keeps the curve from overshooting.
float SlopeAt(const Keys& keys, std::size_t index) {
  // Needs two keys or more. When the end values match, both ends use the last chord and the first,
  // so a loop joins without a kink. Chords 1 and 3 give 1.5; chords of opposite sign give 0, which
  // keeps a peak level.
  const std::size_t last = keys.size() - 1;
  const bool isEnd = index == 0 || index == last;
  if (isEnd && keys.front().value != keys.back().value) return 0;
  const float before = Chord(keys, isEnd ? last : index);
  const float after = Chord(keys, isEnd ? 1 : index + 1);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

// A length of 0 counts as not repeating, which keeps it out of the divisions by length.
bool Repeats(const Timeline& timeline) {
  return timeline.length > 0 &&
         (timeline.wrap == WrapMode::Loop || timeline.wrap == WrapMode::PingPong);
}

}  // namespace

float SmoothBetween(const Keys& keys, std::size_t next, float t) {
  const Keyframe<float>& from = keys[next - 1];
  const Keyframe<float>& to = keys[next];
  // The slopes' share fades to 0 at both keys, so the curve meets their values exactly.
  const float bend = (1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next);
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         (to.time - from.time) * t * (1 - t) * bend;
}

std::vector<const TimelineEvent*> Playhead::Advance(const Timeline& timeline, float seconds) {
  // Events count when later than `from` and no later than `to`, so two moves in a row don't raise
  // one twice. The -1 lets the first move include time 0.
  const double from = std::exchange(started_, true) ? elapsed_ + kTimeTolerance : -1;
  elapsed_ += std::max(seconds, 0.0f);
  const double to = elapsed_ + kTimeTolerance;

  std::vector<const TimelineEvent*> passed;
  const auto lapAt = [&](double time) {
    return Repeats(timeline) ? static_cast<std::int64_t>(std::max(time, 0.0) / timeline.length) : 0;
  };
  const std::size_t count = timeline.events.size();
  const bool swings = timeline.wrap == WrapMode::PingPong;
  for (std::int64_t lap = lapAt(from); lap <= lapAt(to); ++lap) {
    const bool backwards = swings && lap % 2 == 1;
    for (std::size_t i = 0; i < count; ++i) {
      const TimelineEvent& event = timeline.events[backwards ? count - 1 - i : i];
      // In a backward lap of length 2, an event at 0.5 comes 1.5 seconds in.
      const float intoLap = backwards ? timeline.length - event.time : event.time;
      // An event at a turning point was raised by the lap that ended there.
      if (swings && lap > 0 && intoLap == 0) continue;
      const double at = static_cast<double>(lap) * timeline.length + intoLap;
      if (at > from && at <= to) passed.push_back(&event);
    }
  }
  return passed;
}

void Playhead::Seek(float elapsed) {
  elapsed_ = std::max(elapsed, 0.0f);
  started_ = true;
}

float Playhead::Position(const Timeline& timeline) const {
  if (!Repeats(timeline)) return ReachedEnd(timeline) ? timeline.length : Elapsed();
  if (timeline.wrap == WrapMode::Loop) {
    return static_cast<float>(std::fmod(elapsed_, timeline.length));
  }
  // The remainder lies between -length and length, and its size swings: for length 2, 3 seconds
  // give -1 and so position 1.
  return static_cast<float>(std::abs(std::remainder(elapsed_, 2.0 * timeline.length)));
}

bool Playhead::ReachedEnd(const Timeline& timeline) const {
  return elapsed_ + kTimeTolerance >= timeline.length;
}

bool Playhead::Finished(const Timeline& timeline) const {
  const bool ends = timeline.wrap == WrapMode::Default || timeline.wrap == WrapMode::Once;
  return ends && started_ && ReachedEnd(timeline);
}

}  // namespace engine
