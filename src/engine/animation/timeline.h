#pragma once

// The keyframe timeline under skeletons, clips, animator states and widget transitions. Tracks say
// what a value is at a time, a Timeline how time wraps and what happens on the way, and a Playhead
// where one playing of it stands.

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace engine {

// Default plays like Once. ClampForever holds the end without ever finishing.
NAMED_ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  // Shapes the way to this key. Without one the track runs smoothly through its keys.
  std::optional<Ease> ease;
};

// The smooth curve between the key `next` and the one before it. It never overshoots them, and is
// level at the track's ends unless these have the same value and so can join up as a loop.
float SmoothBetween(const std::vector<Keyframe<float>>& keys, std::size_t next, float t);

// Numbers, vectors and colours blend from key to key; anything else steps.
template <class T>
class Track {
 public:
  // Of two keys at one time, the one added later holds from then on.
  Track& Add(float time, T value, std::optional<Ease> ease = std::nullopt) {
    keys_.insert(keys_.begin() + KeysUpTo(time), {time, std::move(value), ease});
    return *this;
  }

  const std::vector<Keyframe<T>>& Keys() const { return keys_; }
  // The index of the key that was passed last; the first key's before that.
  std::size_t IndexAt(float time) const { return std::max<std::size_t>(KeysUpTo(time), 1) - 1; }

  // Holds the outer keys' values beyond them. The track must have a key.
  T At(float time) const {
    const std::size_t index = IndexAt(time);
    const Keyframe<T>& from = keys_.at(index);
    if constexpr (kBlends) {
      if (index + 1 < keys_.size() && time > from.time) {
        const Keyframe<T>& to = keys_[index + 1];
        const float t = (time - from.time) / (to.time - from.time);
        if constexpr (std::is_same_v<T, float>) {
          if (!to.ease) return SmoothBetween(keys_, index + 1, t);
        }
        return Lerp(from.value, to.value, Eased(to.ease.value_or(Ease::InOutSine), t));
      }
    }
    return from.value;
  }

 private:
  static constexpr bool kBlends =
      std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

  std::ptrdiff_t KeysUpTo(float time) const {
    const auto passed = [time](const Keyframe<T>& key) { return key.time <= time; };
    return std::partition_point(keys_.begin(), keys_.end(), passed) - keys_.begin();
  }

  std::vector<Keyframe<T>> keys_;
};

struct TimelineEvent {
  float time = 0;
  std::string name;
};

struct Timeline {
  float length = 0;
  WrapMode wrap = WrapMode::Once;
  // In order of time.
  std::vector<TimelineEvent> events;
};

class Playhead {
 public:
  // Moves on and gives the events that were passed, in order; they point into the timeline. The
  // first move includes those at time 0.
  std::vector<const TimelineEvent*> Advance(const Timeline& timeline, float seconds);
  // Jumps without passing any event.
  void Seek(float elapsed);

  // Seconds played, not wrapped.
  float Elapsed() const { return static_cast<float>(elapsed_); }
  // Where to read the tracks.
  float Position(const Timeline& timeline) const;
  // The timeline has been played through at least once.
  bool ReachedEnd(const Timeline& timeline) const;
  // Nothing more will happen.
  bool Finished(const Timeline& timeline) const;

 private:
  double elapsed_ = 0;
  bool started_ = false;
};

}  // namespace engine
