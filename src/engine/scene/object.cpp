// An object's place in the tree, its activity, its components and its end.
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
  // The item must be in the list, since the search result is used untested.
  const auto at = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &item; });
  std::unique_ptr<T> taken = std::move(*at);
  list.erase(at);
  return taken;
}

Ref<Object> FindActive(std::string Object::* label, std::string_view wanted) {
  for (Object* object : Singleton<Scene>().AllObjects()) {
    if (object->ActiveInScene() && object->*label == wanted) return object;
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string objectName, std::int64_t id) : name(std::move(objectName)), id_(id) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
  std::unique_ptr<Object> object(new Object(std::move(name), Singleton<Scene>().NextId()));
  // Thrown before the object is linked, so the unique_ptr frees it and the tree is unchanged.
  if (parent && !parent->Alive()) throw MissingObject("the parent of \"" + object->name + "\"");
  object->parent_ = parent;
  object->activeInScene_ = !parent || parent->activeInScene_;
  return *object->Siblings().emplace_back(std::move(object));
}

Ref<Object> Object::Find(std::string_view name) { return FindActive(&Object::name, name); }

Ref<Object> Object::FindByTag(std::string_view tag) { return FindActive(&Object::tag, tag); }

void Object::Destroy() { Singleton<Scene>().AtFrameEnd({this, &Object::DestroyNow}); }

void Object::DestroyAfter(float seconds) {
  // The timer calls Destroy, which queues DestroyNow for the frame's end. The clock is chosen now,
  // by where the object stands at this call.
  Singleton<RoutineRunner>().Call(*this, seconds, 0, {this, &Object::Destroy}, OnPlayClock());
}

// One object with keepsRealClock_ on the way up takes all below it off the play clock;
// keptAcrossScenes_ counts only at the root, where the loop ends.
bool Object::OnPlayClock() const {
  const Object* object = this;
  for (; object->parent_; object = object->parent_) {
    if (object->keepsRealClock_) return false;
  }
  return !object->keepsRealClock_ && !object->keptAcrossScenes_;
}

double Object::ClockNow() const {
  const FrameTime& time = Time();
  // Until the play clock first stands, both read the same.
  return time.playNow == time.now || OnPlayClock() ? time.playNow : time.now;
}

bool OnPlayClock(const Tracked& owner) {
  if (const auto* object = dynamic_cast<const Object*>(&owner)) return object->OnPlayClock();
  if (const auto* component = dynamic_cast<const Component*>(&owner)) {
    return component->GetObject().OnPlayClock();
  }
  return false;
}

// Ends the subtree in phases: activity flags and OnDisable first, then OnDestroy, then marking,
// then unlinking. A second call, say from one of those hooks, returns at once.
void Object::DestroyNow() {
  if (std::exchange(finishing_, true)) return;
  RefreshActivity();
  // Every hook runs while the whole subtree can still be reached.
  for (Object* object : Subtree()) {
    // The list is a snapshot, so an object that a hook has moved out of this subtree is spared.
    if (!object->IsWithin(*this)) continue;
    object->finishing_ = true;
    for (Component* c = object->ComponentAfter(0); c; c = object->ComponentAfter(c->id_)) {
      c->Finish();
    }
  }
  for (Object* object : Subtree()) {
    object->finishing_ = true;
    for (const auto& component : object->components_) component->MarkDestroyed();
    object->MarkDestroyed();
  }
  // Ownership goes to FreeLater, as this may run inside a hook of the very objects being removed.
  Engine::Current().FreeLater(Unlink());
}

void Object::SetLayer(Layer layer) {
  if (layer.index < 0 || layer.index >= kLayerCount) throw std::out_of_range("no such layer");
  if (std::exchange(layer_, layer) != layer) Notify(&Component::OnLayerChanged);
}

void Object::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

// The flags of the whole subtree change first, so that no hook sees a half-switched tree.
void Object::RefreshActivity() {
  std::vector<Object*> changed;
  MarkActivity(changed);
  for (Object* object : changed) {
    for (Component* c = object->ComponentAfter(0); c; c = object->ComponentAfter(c->id_)) {
      c->Refresh();
    }
  }
}

// Works downward, since a child's flag depends on its parent's new one. An unchanged flag ends the
// walk: below an inactive parent, SetActive changes active_ but calls no hook.
void Object::MarkActivity(std::vector<Object*>& changed) {
  const bool inScene = active_ && !finishing_ && (!parent_ || parent_->activeInScene_);
  if (std::exchange(activeInScene_, inScene) == inScene) return;
  changed.push_back(this);
  for (const auto& child : children_) child->MarkActivity(changed);
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
  return parent_ ? parent_->children_ : Singleton<Scene>().roots_;
}

std::unique_ptr<Object> Object::Unlink() {
  // Taken out while parent_ still leads to the owning list; with parent_ null, Siblings would give
  // the roots.
  std::unique_ptr<Object> self = TakeOut(Siblings(), *this);
  parent_ = nullptr;
  return self;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_ || finishing_) return;
  if (parent && !parent->Alive()) throw MissingObject("the new parent of \"" + name + "\"");
  if (parent && parent->IsWithin(*this)) {
    throw std::logic_error("\"" + name + "\" cannot be put below itself");
  }
  // World values are read before the move, because they depend on the old parent.
  const Vec2 position = Position();
  const Vec2 scale = Scale();
  const Vec2 stepOffset = WorldStepOffset();
  const float angle = Angle();
  const float z = Z();

  std::unique_ptr<Object> self = Unlink();
  parent_ = parent;
  Siblings().push_back(std::move(self));

  stepMotion_ = {};
  if (keep == Keep::World) {
    const Affine toLocal = parent ? parent->World().Inverse() : Affine{};
    const Vec2 outer = parent ? parent->Scale() : Vec2{1, 1};
    position_ = toLocal.Point(position);
    // World scale 6 under an outer scale of 2 becomes 3 locally. An outer scale of zero cannot be
    // divided by, so the local scale then stays as it was.
    if (outer.x != 0 && outer.y != 0) scale_ = {scale.x / outer.x, scale.y / outer.y};
    // A parent mirrored on one axis reverses turns: with world angle 30, parent angle 10 and outer
    // scale (-1, 1), the local angle is -20.
    angle_ = (angle - (parent ? parent->Angle() : 0)) * (outer.x * outer.y < 0 ? -1.0f : 1.0f);
    z_ = z - (parent ? parent->Z() : 0);
    // The second WorldStepOffset is taken at the new place with stepMotion_ cleared, so only the
    // rest of the old offset is stored.
    stepMotion_ = {Time().step, toLocal.Vector(stepOffset - WorldStepOffset())};
  }
  PlacementChanged();
  for (Object* object : Subtree()) object->Notify(&Component::OnAncestryChanged);
  RefreshActivity();
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

// Goes down one direct child per step and takes the first of equal names. Inactive objects are
// found too, unlike in Find.
Ref<Object> Object::FindChild(std::string_view path) const {
  const Object* at = this;
  for (const std::string_view step : Split(path, '/')) {
    const auto child = std::find_if(at->children_.begin(), at->children_.end(),
                                    [&](const auto& c) { return c->name == step; });
    if (child == at->children_.end()) return nullptr;
    at = child->get();
  }
  return const_cast<Object*>(at);
}

Object& Object::Child(std::string_view path) const {
  if (const Ref<Object> child = FindChild(path)) return *child;
  throw MissingObject("\"" + std::string(path) + "\" below \"" + name + "\"");
}

std::vector<Object*> Object::Subtree() {
  std::vector<Object*> all;
  // Parents come before their children and siblings keep their order, being pushed in reverse
  // because the last is popped first. A with children B and C, and D below B, gives A, B, D, C.
  for (std::vector<Object*> pending{this}; !pending.empty();) {
    Object* object = all.emplace_back(pending.back());
    pending.pop_back();
    for (auto child = object->children_.rbegin(); child != object->children_.rend(); ++child) {
      pending.push_back(child->get());
    }
  }
  return all;
}

Component& Object::Attach(Component* made) {
  components_.emplace_back(made);
  made->object_ = this;
  made->id_ = Singleton<Scene>().NextId();
  // Object and id are set first, because Refresh may run OnCreate at once, which may use them.
  made->Refresh();
  return *made;
}

void Object::Detach(Component& component) {
  Engine::Current().FreeLater(TakeOut(components_, component));
}

// Lets a loop go on by id while hooks attach or remove components: with ids 4, 7 and 9, if 7 goes
// during the hook of 4, the next is 9. New components are appended with higher ids, so the loop
// reaches them too.
Component* Object::ComponentAfter(std::int64_t id) const {
  for (const auto& component : components_) {
    if (component->id_ > id && component->Alive()) return component.get();
  }
  return nullptr;
}

}  // namespace engine
