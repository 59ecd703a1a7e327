/*
 * Turns the keys of a transition into two kinds of work on one timeline. Numbers, pairs and
 * colours become glides, which Pose evaluates at the playhead; other properties become cues, which
 * set a value at a moment. ParseKeys supplies the keys, and AddTrack picks the kind by the
 * property's type.
 */
#include "engine/widgets/choreography.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/text.h"

namespace engine {
namespace {

// A word that names no ease gives nullopt, and ParseKeys then leaves it in the value. The word
// must not be empty.
std::optional<Ease> ParseEase(std::string_view word) {
  std::string name(word);
  name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
  return EnumFromName<Ease>(name);
}

template <class T>
std::function<void(float)> Glide(Widget& widget, const Property& property,
                                 const std::vector<Choreography::Key>& keys) {
  Track<T> track;
  for (const auto& key : keys)
    track.Add(key.time, std::get<T>(property.Parse(key.value)), key.ease);
  // The closure owns its track and setter but not the widget, so a glide whose widget is gone does
  // nothing.
  return [target = Ref<Widget>(widget), set = property.set, track = std::move(track)](float time) {
    if (target) set(*target, track.At(time));
  };
}

}  // namespace

std::vector<Choreography::Key> Choreography::ParseKeys(std::string_view text) {
  std::vector<Key> keys;
  for (const std::string_view key : Split(text, ',')) {
    const std::size_t colon = key.find(':');
    const std::optional<float> time = ParseFloat(key.substr(0, colon));
    // The colon needs its own check: without one, substr takes the whole key, and a bare "3" would
    // pass as a time.
    if (colon == std::string_view::npos || !time || *time < 0) {
      throw std::invalid_argument(fmt::format("'{}' is no key like 'time:value'", Trim(key)));
    }
    std::string_view value = key.substr(colon + 1);
    const std::vector<std::string_view> words = Words(value);
    // A lone word is always the value, even if it names an ease. In "0.5:10 20" the last word is
    // no ease, so the value stays "10 20".
    const std::optional<Ease> ease = words.size() > 1 ? ParseEase(words.back()) : std::nullopt;
    if (ease) value = value.substr(0, value.rfind(words.back()));
    keys.push_back({*time, std::string(Trim(value)), ease});
  }
  return keys;
}

void Choreography::AddTrack(Widget& target, const Property& property,
                            const std::vector<Key>& keys) {
  for (const Key& key : keys) timeline.length = std::max(timeline.length, key.time);
  if (property.type == Property::Type::Number) {
    glides.push_back(Glide<float>(target, property, keys));
  } else if (property.type == Property::Type::Pair) {
    glides.push_back(Glide<Vec2>(target, property, keys));
  } else if (property.type == Property::Type::Color) {
    glides.push_back(Glide<Color>(target, property, keys));
  } else {
    // These values have nothing in between, so each key sets its own at once. They leave state, so
    // that stopping early still applies them.
    for (const Key& key : keys) {
      const auto step = [&target, set = property.set, value = property.Parse(key.value)] {
        if (target.Alive()) set(target, value);
      };
      AddCue(key.time, {&target, step}, true);
    }
  }
}

void Choreography::AddCue(float time, Action cue, bool leavesState) {
  timeline.length = std::max(timeline.length, time);
  // A cue goes after those of the same time, which keeps the order of adding: with events at 0,
  // 0.5, 0.5 and 1, a new one at 0.5 gets index 3. Both vectors take it at the same index, because
  // CueOf finds a cue by its event's position.
  const auto earlier = std::count_if(timeline.events.begin(), timeline.events.end(),
                                     [time](const auto& event) { return event.time <= time; });
  timeline.events.insert(timeline.events.begin() + earlier, {time, {}});
  cues.insert(cues.begin() + earlier, {std::move(cue), leavesState});
}

void Choreography::Pose() const {
  for (const auto& glide : glides) glide(playhead.Position(timeline));
}

}  // namespace engine
