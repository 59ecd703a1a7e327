/*
 * Applies the tracks of one object to it and gives back what they no longer hold. Show gathers the
 * tracks into a Pose, then Place writes the transform and Dress the renderer. Position, angle and
 * scale follow changes that the game makes meanwhile; color, sprite and active state return to the
 * values found at construction.
 */
#include "engine/animation/clip_target.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr std::size_t Bit(Channel channel) { return static_cast<std::size_t>(channel); }

Component* FieldOwner(const AnimationTrack& track, const Object& object) {
  const ComponentClass* wanted = ComponentClass::Find(track.className);
  for (const Ref<Component>& component : object.GetAll<Component>()) {
    if (ComponentClass::Of(*component) == wanted) return component.Get();
  }
  return nullptr;
}

// A field that steps is written only when its key changes, since a write may start something.
void ShowField(const AnimationTrack& track, const Object& object, float time, float previousTime) {
  // The owner is looked up for each write, so a component that has gone is passed over.
  const auto write = [&](const Value& value) {
    if (Component* owner = FieldOwner(track, object)) SetField(*owner, track.fieldName, value);
  };
  if (const auto* numbers = std::get_if<Track<float>>(&track.keys)) {
    write(static_cast<double>(numbers->At(time)));
    return;
  }
  const auto& values = std::get<Track<Value>>(track.keys);
  // With keys at 0 and 1, going from 0.2 to 0.8 writes nothing, while going from 0.8 to 1.1 writes
  // the second value once.
  if (previousTime < 0 || values.IndexAt(previousTime) != values.IndexAt(time)) {
    write(values.At(time));
  }
}

}  // namespace

// A value other than the last one written was changed by the game, and the rest moves by the same
// amount. With rest 5 and offset 2, 7 is written; if the game makes it 8, the rest becomes 6, and
// an offset of 3 then gives 9.
float ClipTarget::Shared::Add(float current, float offset) {
  if (current != written) rest = current - (written - rest);
  return written = rest + offset;
}

// Here the game's value becomes the rest as it is, which needs no division and so works after a
// factor of 0. With rest 2 and factor 0.5, 1 is written; if the game sets 3, the same factor then
// gives 1.5.
float ClipTarget::Shared::Multiply(float current, float factor) {
  if (current != written) rest = current;
  return written = rest * factor;
}

ClipTarget::ClipTarget(Object& object)
    : object_(object), renderer_(object.Get<Renderer>()), restActive_(object.Active()) {
  if (renderer_) restColor_ = renderer_->color;
  if (const auto picture = renderer_.As<SpriteRenderer>()) restSprite_ = picture->sprite;
}

void ClipTarget::Show(Tracks tracks, float time, float previousTime) {
  // Tracks that have just ended still need one pass, which held_ shows.
  if (!object_ || (tracks.empty() && held_.none())) return;
  Object& object = *object_;
  Pose pose;
  Channels held;
  bool active = restActive_;
  for (const AnimationTrack* track : tracks) {
    held.set(Bit(track->channel));
    track->AddTo(pose, time);
    if (track->channel == Channel::field) ShowField(*track, object, time, previousTime);
    if (track->channel == Channel::active) {
      active = std::get<Track<Value>>(track->keys).At(time).AsBool();
    }
  }
  // Writing a field can run code that destroys the object.
  if (!object_) return;
  // Channels held now or in the last call. One that was just let go is thus written once more,
  // with its rest value, and then left alone.
  const Channels touched = held | std::exchange(held_, held);
  Place(pose);
  if (renderer_) Dress(pose, held, touched);
  if (touched[Bit(Channel::active)] && active != object.Active()) object.SetActive(active);
}

// An unkeyed channel comes out as it went in, and is then left alone.
void ClipTarget::Place(const Pose& pose) {
  Object& object = *object_;
  const Vec2 position = object.LocalPosition();
  const Vec2 scale = object.LocalScale();
  const Vec2 moved{x_.Add(position.x, pose.offset.x), y_.Add(position.y, pose.offset.y)};
  const Vec2 scaled{scaleX_.Multiply(scale.x, pose.scale.x),
                    scaleY_.Multiply(scale.y, pose.scale.y)};
  const float turned = angle_.Add(object.LocalAngle(), pose.turn);
  if (moved != position) object.SetLocalPosition(moved);
  if (scaled != scale) object.SetLocalScale(scaled);
  if (turned != object.LocalAngle()) object.SetLocalAngle(turned);
}

void ClipTarget::Dress(const Pose& pose, Channels held, Channels touched) {
  Color& color = renderer_->color;
  if (touched[Bit(Channel::color)]) color = held[Bit(Channel::color)] ? pose.tint : restColor_;
  if (touched[Bit(Channel::alpha)]) {
    // A color track brings its own alpha, so the rest alpha returns only when neither channel is
    // held. An alpha track alone leaves red, green and blue as they are.
    color.a = held[Bit(Channel::alpha)] || held[Bit(Channel::color)] ? pose.tint.a : restColor_.a;
  }
  if (!touched[Bit(Channel::sprite)]) return;
  if (const auto picture = renderer_.As<SpriteRenderer>()) {
    picture->sprite = pose.sprite ? *pose.sprite : restSprite_;
  }
}

// Placement and `active` tracks fit any object, so they need nothing here.
void ClipTarget::Check(const AnimationTrack& track, const Object& object) {
  const auto need = [&](bool present, const std::string& what) {
    if (!present) throw ContentError(track.where, "\"" + object.name + "\" has no " + what);
  };
  if (track.channel == Channel::field) need(FieldOwner(track, object) != nullptr, track.className);
  if (track.channel == Channel::sprite) need(bool{object.Get<SpriteRenderer>()}, "SpriteRenderer");
  if (track.channel == Channel::alpha || track.channel == Channel::color) {
    need(bool{object.Get<Renderer>()}, "renderer");
  }
}

}  // namespace engine
