/*
 * Reads animations from a table of values and applies their tracks to a pose. ReadAnimations first
 * flattens an animation with those it derives from, then settles its timeline, and then turns the
 * remaining members into typed tracks; the timeline must come before the tracks because a wave is
 * spread over its length. Mistakes in the source are reported through Fail on the offending value.
 * At play time AnimationTrack::AddTo samples one track and combines the result with what the pose
 * already holds.
 */
#include "engine/animation/animation.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// At this density neighbouring keys lie at most 15 degrees apart, close enough for straight lines
// between them to pass for a sine.
constexpr int kWaveKeysPerCycle = 24;
// Also what ends a circle: if a derives from b and b from a, the depth passes this limit and
// reading fails instead of recursing without end.
constexpr int kLongestDerivation = 16;

// An animation's own members laid over those of the ones it is derived from.
struct Flattened {
  Value members = Value::Table();
  float speed = 1;
};

// A bare text is shorthand for a table with nothing but "from". The base is flattened first and
// the animation's own members are laid over it, each replacing the base's member of that name
// whole; lists of keys are not merged.
Flattened Flatten(const Value& animation, const Value& all, int depth) {
  if (depth > kLongestDerivation) animation.Fail("an animation cannot be made from itself");
  Flattened flat;
  if (const Value* from = animation.IsText() ? &animation : animation.Find("from")) {
    const Value* base = all.Find(from->AsText());
    // The next line dereferences base, so it relies on Fail not returning.
    if (!base) from->Fail(fmt::format("unknown animation {}", from->ToJson()));
    flat = Flatten(*base, all, depth + 1);
  }
  if (animation.IsText()) return flat;
  for (const auto& [key, value] : animation.Members()) {
    if (key == "speed") {
      if (value.AsFloat() <= 0) value.Fail("a speed must be above 0");
      // Speeds multiply down the chain, and times stay as written until they are read. A base of
      // speed 2 under an animation of speed 1.5 gives 3, so a key written at 6 plays at 2, even if
      // it came from the base.
      flat.speed *= value.AsFloat();
    } else if (key != "from") {
      flat.members.Erase(key);
      flat.members.Set(key, value);
    }
  }
  return flat;
}

bool IsTrack(std::string_view key) { return key != "length" && key != "wrap" && key != "events"; }

// A value that is no list becomes a single key at time 0. A list holds time and value in turn, and
// a text where a time is due names the ease of the key after it. An empty list gives an empty
// track, which ReadTrack refuses.
Track<Value> ReadKeys(const Value& list, float speed) {
  Track<Value> track;
  if (!list.IsList()) return track.Add(0, list);
  const auto& items = list.Items();
  for (std::size_t i = 0; i < items.size(); i += 2) {
    std::optional<Ease> ease;
    if (items[i].IsText()) ReadField(ease, items[i++], nullptr);
    if (i + 1 >= items.size()) list.Fail("expected pairs of a time and a value");
    const float time = items[i].AsFloat() / speed;
    // Times may repeat but not go back, and the first may not lie below 0. ReadTimeline depends on
    // this order when it takes the last key as the end.
    if (time < (track.Keys().empty() ? 0 : track.Keys().back().time)) {
      list.Fail(fmt::format("the time {} is out of order", items[i].ToJson()));
    }
    track.Add(time, items[i + 1], ease);
  }
  return track;
}

// Samples a sine across the whole length. The speed is not applied here, because the length has
// already been divided by it.
Track<Value> ReadWave(const Value& wave, Channel channel, float length) {
  wave.AllowOnly({"wave", "around", "cycles", "phase"});
  if (length <= 0) wave.Fail("a wave needs an animation with a length");
  const auto number = [&](std::string_view name, float otherwise) {
    return wave.Find(name) ? wave[name].AsFloat() : otherwise;
  };
  // AddTo multiplies these channels into the pose, so their neutral middle is 1; the others rest
  // at 0. The test depends on the order of the enumerators in Channel.
  const bool multiplies = channel >= Channel::sx && channel <= Channel::alpha;
  const float middle = number("around", multiplies ? 1 : 0);
  const float cycles = number("cycles", 1);
  // Half a cycle takes 12 steps and so 13 keys, both ends included. The lower bound of 1 keeps the
  // division by steps valid when cycles is 0.
  const int steps = std::max(1, static_cast<int>(std::ceil(cycles * kWaveKeysPerCycle)));
  Track<Value> track;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    // The phase counts in cycles: 0.25 starts the wave at its peak.
    const float swing = std::sin((t * cycles + number("phase", 0)) * 2 * kPi);
    Value value(static_cast<double>(middle + wave.At("wave").AsFloat() * swing));
    value.SetOrigin(wave.Where());
    track.Add(t * length, std::move(value), Ease::Linear);
  }
  return track;
}

template <class Convert>
auto Converted(const Track<Value>& written, Convert convert) {
  Track<decltype(convert(Value()))> track;
  for (const auto& key : written.Keys()) track.Add(key.time, convert(key.value), key.ease);
  return track;
}

// Takes the class off the target "Path:Class". Gives whether the field is a float, and so blends.
bool ResolveField(AnimationTrack& track, const Value& keys) {
  // The caller has made sure that there is a colon. The class is copied out before the target is
  // cut down to the path.
  const std::size_t colon = track.target.find(':');
  track.className = track.target.substr(colon + 1);
  track.target.resize(colon);
  const ComponentClass* componentClass = ComponentClass::Find(track.className);
  if (!componentClass) keys.Fail(fmt::format("unknown component \"{}\"", track.className));
  const Field* field = componentClass->info().FindField(track.fieldName);
  if (!field) keys.Fail(fmt::format("{} has no field \"{}\"", track.className, track.fieldName));
  return *field->type == typeid(float);
}

AnimationTrack ReadTrack(std::string_view target, std::string_view channel, const Value& keys,
                         float speed, float length, std::string_view art) {
  AnimationTrack track{.target = std::string(target), .where = keys.Where()};
  bool numeric = false;
  if (target.find(':') != std::string_view::npos) {
    track.channel = Channel::field;
    track.fieldName = channel;
    numeric = ResolveField(track, keys);
  } else {
    track.channel = EnumFromName<Channel>(channel).value_or(Channel::field);
    // Channel::field doubles as the mark for an unknown name, so a plain target cannot ask for it
    // by writing "field" either.
    if (track.channel == Channel::field) keys.Fail(fmt::format("unknown channel \"{}\"", channel));
    numeric = track.channel <= Channel::alpha;
  }

  const Track<Value> written =
      keys.IsTable() ? ReadWave(keys, track.channel, length) : ReadKeys(keys, speed);
  if (written.Keys().empty()) keys.Fail("a track needs a key");
  if (numeric) {
    // Positions are written in pixels and kept in units. A component's field comes after y in the
    // enumeration and keeps its number as written.
    const float unit = track.channel <= Channel::y ? kPixelsPerUnit : 1;
    track.keys = Converted(written, [&](const Value& v) { return v.AsFloat() / unit; });
  } else if (track.channel == Channel::color) {
    track.keys = Converted(written, [](const Value& v) { return v.AsColor(); });
  } else if (track.channel == Channel::sprite) {
    track.keys = Converted(written, [&](const Value& v) { return ReadSpriteName(v, art); });
  } else if (track.channel == Channel::active) {
    track.keys = Converted(written, [](const Value& v) { return Value(v.AsBool()); });
  } else {
    track.keys = written;
  }
  return track;
}

Timeline ReadTimeline(const Flattened& flat) {
  Timeline timeline;
  for (const auto& [key, value] : flat.members.Members()) {
    // Waves and constants have no end of their own, so they do not lengthen the animation.
    if (!value.IsList() || value.Items().empty()) continue;
    const Track<Value> keys = ReadKeys(value, flat.speed);
    timeline.length = std::max(timeline.length, keys.Keys().back().time);
    if (key != "events") continue;
    for (const auto& event : keys.Keys())
      timeline.events.push_back({event.time, event.value.AsText()});
  }
  if (const Value* wrap = flat.members.Find("wrap")) ReadField(timeline.wrap, *wrap, nullptr);
  if (const Value* length = flat.members.Find("length")) {
    // A written length overrides the one found from the keys and may cut tracks short, but not
    // events.
    timeline.length = length->AsFloat() / flat.speed;
    if (timeline.length < (timeline.events.empty() ? 0 : timeline.events.back().time)) {
      length->Fail("the animation ends before its start or its last event");
    }
  }
  return timeline;
}

// The later of two tracks for the same property wins. If both stayed, AddTo would apply the two of
// them, and two x offsets of 3 would move the target by 6.
void AddOrReplace(std::vector<AnimationTrack>& tracks, AnimationTrack track) {
  std::erase_if(tracks, [&](const AnimationTrack& other) {
    return other.target == track.target && other.channel == track.channel &&
           other.className == track.className && other.fieldName == track.fieldName;
  });
  tracks.push_back(std::move(track));
}

}  // namespace

void AnimationTrack::AddTo(Pose& pose, float time) const {
  // Called just in the cases whose keys are floats; std::get throws for a track of another type.
  const auto number = [&] { return std::get<Track<float>>(keys).At(time); };
  switch (channel) {
    case Channel::x: pose.offset.x += number(); break;
    case Channel::y: pose.offset.y += number(); break;
    case Channel::angle: pose.turn += number(); break;
    case Channel::sx: pose.scale.x *= number(); break;
    case Channel::sy: pose.scale.y *= number(); break;
    case Channel::scale: pose.scale *= number(); break;
    case Channel::alpha: pose.tint.a *= Clamp01(number()); break;
    case Channel::color: pose.tint = pose.tint * std::get<Track<Color>>(keys).At(time); break;
    case Channel::sprite: {
      const auto& sprites = std::get<Track<Asset<Sprite>>>(keys);
      // Sprites switch without blending. The pose gets a pointer into this track's keys, so the
      // track must outlive that use of the pose.
      pose.sprite = &sprites.Keys()[sprites.IndexAt(time)].value;
      break;
    }
    case Channel::active:
    case Channel::field: break;
  }
}

std::vector<Animation> ReadAnimations(const Value& table, std::string_view art) {
  std::vector<Animation> animations;
  for (const auto& [name, source] : table.Members()) {
    const Flattened flat = Flatten(source, table, 0);
    Animation animation{.name = name, .timeline = ReadTimeline(flat), .where = source.Where()};
    for (const auto& [key, keys] : flat.members.Members()) {
      if (!IsTrack(key)) continue;
      const std::size_t dot = key.rfind('.');
      if (dot == std::string::npos) keys.Fail(fmt::format("\"{}\" is not target.channel", key));
      const std::string_view text = key;
      // The last dot ends the targets, so "arm, leg.x" makes one x track for arm and another for
      // leg, both from the same keys.
      for (const std::string_view target : Split(text.substr(0, dot), ',')) {
        AddOrReplace(animation.tracks, ReadTrack(Trim(target), text.substr(dot + 1), keys,
                                                 flat.speed, animation.timeline.length, art));
      }
    }
    animations.push_back(std::move(animation));
  }
  return animations;
}

Asset<Sprite> ReadSpriteName(const Value& name, std::string_view art) {
  const std::string& text = name.AsText();
  if (text.empty()) return nullptr;
  // A name without a slash belongs to the art folder: "run" with the art "hero" loads "hero/run".
  // A name with a slash is taken as the full path.
  const std::string path =
      text.find('/') == std::string::npos ? fmt::format("{}/{}", art, text) : text;
  Asset<Sprite> sprite = LoadAsset<Sprite>(path);
  if (!sprite) name.Fail(fmt::format("unknown sprite \"{}\"", path));
  return sprite;
}

}  // namespace engine
