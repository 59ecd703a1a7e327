/*
 * Builds a figure from its source table and works out where its pieces stand at a given time. The
 * constructor flattens the chain of extended rigs into one table, then fills a node list in a
 * fixed order: root, bones, parts. Names are resolved while loading; from then on parents and
 * tracks refer to nodes by index, so the list must keep its order. To show the figure, the poses
 * from PoseAt go to Place.
 */
#include "engine/animation/rig.h"

#include <fmt/core.h>

namespace engine {
namespace {

// Resolve counts depth from 0, so a chain may have nine extensions and the tenth fails. Nothing
// else stops rigs that extend each other in a circle.
constexpr int kLongestExtension = 8;

std::optional<Value> ReadSource(const std::string& path) {
  return Singleton<Resources>().ReadJson("anim/" + path + std::string(Rig::kExtension));
}

// The new table takes over the text's origin, so that later errors still point to where the part
// was written.
Value PartAsTable(const Value& part) {
  if (!part.IsText()) return part;
  Value table = Value::Table({{"name", part}});
  table.SetOrigin(part.Where());
  return table;
}

// A part that is already there is merged in its old place, even if it says `before`. Over leg and
// body, a tail with `before` body and then a plain hat give leg, tail, body, hat.
Value MergeParts(const Value& inherited, const Value& own) {
  std::vector<Value> parts = inherited.Items();
  const auto find = [&](const Value& name) {
    return std::find_if(parts.begin(), parts.end(),
                        [&](const Value& part) { return part["name"].AsText() == name.AsText(); });
  };
  for (const Value& written : own.Items()) {
    Value part = PartAsTable(written);
    if (const auto same = find(part.At("name")); same != parts.end()) {
      // With nothing inherited, a repeated name can't be an override.
      if (inherited.IsNull()) part.Fail("two parts are named " + part["name"].ToJson());
      same->Merge(part);
    } else if (const Value* before = part.Find("before")) {
      if (find(*before) == parts.end()) before->Fail("unknown part " + before->ToJson());
      parts.insert(find(*before), part);
    } else {
      parts.push_back(std::move(part));
    }
  }
  return Value::List(std::move(parts));
}

// Lays a rig over the one it extends, and writes every part as a table.
Value Resolve(const Value& source, int depth) {
  source.AllowOnly({"extends", "art", "mix", "scale", "bones", "parts", "animations"});
  Value rig = Value::Table();
  if (const Value* extends = source.Find("extends")) {
    if (depth > kLongestExtension) extends->Fail("a rig cannot extend itself");
    const auto base = ReadSource(extends->AsText());
    if (!base) extends->Fail("unknown rig " + extends->ToJson());
    rig = Resolve(*base, depth + 1);
  }
  for (const auto& [key, value] : source.Members()) {
    if (key == "parts") {
      rig.Set(key, MergeParts(rig[key], value));
    } else {
      rig.Merge(Value::Table({{key, value}}));
    }
  }
  return rig;
}

// A bone and a part may share a name, as each kind is searched apart. During loading just the
// nodes added so far are found, so a bone must come after its parent.
std::optional<std::size_t> FindNode(const Rig& rig, std::string_view name, bool amongParts) {
  const std::size_t end = amongParts ? rig.nodes.size() : rig.firstPart;
  for (std::size_t i = amongParts ? rig.firstPart : 0; i < end; ++i) {
    if (rig.nodes[i].name == name) return i;
  }
  return std::nullopt;
}

// Without a `bone` the parent stays 0, the root. The root is read that way too and so becomes its
// own parent.
Rig::Node ReadNode(const Rig& rig, std::string name, const Value& source, const Value* bone) {
  Rig::Node node{.name = std::move(name)};
  if (bone) {
    const auto parent = FindNode(rig, bone->AsText(), false);
    if (!parent) bone->Fail("unknown bone " + bone->ToJson());
    node.parent = *parent;
  }
  if (const Value* at = source.Find("at")) node.position = at->AsVec2() / kPixelsPerUnit;
  if (const Value* angle = source.Find("angle")) node.angle = angle->AsFloat();
  if (const Value* scale = source.Find("scale")) node.scale = scale->AsVec2();
  return node;
}

// Bone and sprite default to the part's name: "arm" alone hangs on the bone "arm" and shows the
// sprite "arm".
Rig::Node ReadPart(const Rig& rig, const Value& part, std::string_view art) {
  part.AllowOnly({"name", "bone", "sprite", "at", "angle", "scale", "color", "before"});
  const Value& name = part.At("name");
  const auto orName = [&](std::string_view key) { return part.Find(key) ? part.Find(key) : &name; };
  Rig::Node node = ReadNode(rig, name.AsText(), part, orName("bone"));
  node.sprite = ReadSpriteName(*orName("sprite"), art);
  if (const Value* color = part.Find("color")) node.color = color->AsColor();
  return node;
}

// Each driven node gets its own copy of the track, so that tracks[i] belongs to nodes[i]. With
// three parts, one track for "*" becomes three.
Rig::Motion Bind(const Rig& rig, Animation animation) {
  if (!animation.timeline.events.empty()) {
    throw ContentError(animation.where, "a rig's animation cannot have events");
  }
  Rig::Motion motion;
  // The old list is moved out first because `drive` refills animation.tracks during the loop.
  for (const AnimationTrack& track : std::exchange(animation.tracks, {})) {
    if (track.channel > Channel::sprite) throw ContentError(track.where, "not a channel of a rig");
    const auto drive = [&](std::size_t node) {
      animation.tracks.push_back(track);
      motion.nodes.push_back(node);
    };
    // Where a bone and a part share a name, a placement track moves the bone and other channels go
    // to the part.
    const bool placement = IsPlacement(track.channel);
    if (track.target == "*") {
      for (std::size_t part = rig.firstPart; part < rig.nodes.size(); ++part) drive(part);
    } else if (const auto bone = FindNode(rig, track.target, false); bone && placement) {
      drive(*bone);
    } else if (const auto part = FindNode(rig, track.target, true)) {
      drive(*part);
    } else {
      throw ContentError(
          track.where, fmt::format("unknown {} \"{}\"", placement ? "bone" : "part", track.target));
    }
  }
  motion.animation = std::move(animation);
  return motion;
}

Rect SetUpBounds(const Rig& rig) {
  const std::vector<Affine> places = rig.Place(rig.PoseAt(nullptr, 0));
  Rect bounds;
  for (std::size_t i = rig.firstPart; i < rig.nodes.size(); ++i) {
    const Asset<Sprite>& sprite = rig.nodes[i].sprite;
    if (sprite) bounds = bounds.Joined(places[i].Bounds(sprite->UnitFrame()));
  }
  return bounds;
}

}  // namespace

Rig::Rig(const Value& source) {
  const Value rig = Resolve(source, 0);
  const std::string art = rig.Find("art") ? rig["art"].AsText() : "";
  if (const Value* mix = rig.Find("mix")) mixSeconds = mix->AsFloat();

  // The root reads the rig's own table, where Resolve admits `scale` but neither `at` nor `angle`.
  nodes.push_back(ReadNode(*this, "root", rig, nullptr));
  firstPart = nodes.size();
  for (const auto& [name, bone] : rig["bones"].Members()) {
    bone.AllowOnly({"parent", "at", "angle", "scale"});
    if (name == "root") bone.Fail("the bone \"root\" always exists");
    nodes.push_back(ReadNode(*this, name, bone, bone.Find("parent")));
    // Moved on after each bone, or the next one could not find it as its parent.
    firstPart = nodes.size();
  }
  for (const Value& part : rig["parts"].Items()) nodes.push_back(ReadPart(*this, part, art));
  for (Animation& animation : ReadAnimations(rig["animations"], art)) {
    motions.push_back(Bind(*this, std::move(animation)));
  }
  bounds = SetUpBounds(*this);
}

Asset<Rig> Rig::Load(const std::string& path) {
  const auto source = ReadSource(path);
  return source ? std::make_shared<Rig>(*source) : nullptr;
}

const Rig::Motion* Rig::Find(std::string_view name) const {
  for (const Motion& motion : motions) {
    if (motion.animation.name == name) return &motion;
  }
  return nullptr;
}

std::vector<Pose> Rig::PoseAt(const Motion* motion, float time) const {
  std::vector<Pose> poses(nodes.size());
  for (std::size_t i = 0; motion && i < motion->nodes.size(); ++i) {
    motion->animation.tracks[i].AddTo(poses[motion->nodes[i]], time);
  }
  return poses;
}

// Parents have lower indices than their children, so one pass is enough. Offsets and turns add to
// the set-up values, scales multiply: a node at (1, 0) with offset (0, 2) stands at (1, 2) in its
// parent's space.
std::vector<Affine> Rig::Place(const std::vector<Pose>& poses) const {
  std::vector<Affine> places(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Node& node = nodes[i];
    const Pose& pose = poses[i];
    // The root is its own parent, whose place is still the identity.
    places[i] =
        places[node.parent] *
        Affine::Place(node.position + pose.offset, node.angle + pose.turn, node.scale * pose.scale);
  }
  return places;
}

}  // namespace engine
