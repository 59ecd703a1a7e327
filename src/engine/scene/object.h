#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

// Which placement an object keeps when it gets a parent.
enum class Keep : std::uint8_t { World, Local };

// A node of the scene's tree: a placement, children and components. Its parent owns it; everything
// else holds it through a Ref. Lengths are world units, y points up, angles are degrees
// anticlockwise. z only orders drawing and sets a camera's distance; it adds up through the tree.
class Object final : public Tracked {
 public:
  static Object& Create(std::string name, Object* parent = nullptr);
  // The first active object of that name in the scene, depth first.
  static Ref<Object> Find(std::string_view name);
  static Ref<Object> FindByTag(std::string_view tag);
  ~Object() override;

  // Destroys this object and all below it at the end of the frame, after a delay, or at once.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyNow();
  // For an object without a parent: loading a scene leaves it in place.
  void KeepAcrossScenes() { keptAcrossScenes_ = true; }
  bool KeptAcrossScenes() const { return keptAcrossScenes_; }
  // The objects of a scene live by the play clock (see Engine::HoldPlay). Those kept across scenes,
  // and those within an object that keeps the real clock, live by the scaled time.
  void KeepRealClock() { keepsRealClock_ = true; }
  bool OnPlayClock() const;
  // What the clock of this object reads: FrameTime's playNow or now.
  double ClockNow() const;

  // Rises in creation order; the same in every run.
  std::int64_t Id() const { return id_; }
  Layer GetLayer() const { return layer_; }
  void SetLayer(Layer layer);

  bool Active() const { return active_; }
  // This object and all its ancestors are active.
  bool ActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // --- The tree ---

  Object* Parent() const { return parent_; }
  void SetParent(Object* parent, Keep keep = Keep::World);
  // True for the object itself too.
  bool IsWithin(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object& ChildAt(int index) const { return *children_.at(index); }
  // A copy, so the tree may change while it is walked.
  std::vector<Object*> Children() const;
  // By a path of names such as "arm/hand". Child throws where FindChild gives null.
  Ref<Object> FindChild(std::string_view path) const;
  Object& Child(std::string_view path) const;
  // This object, then all below it, depth first.
  std::vector<Object*> Subtree();

  // --- Placement ---

  Vec2 LocalPosition() const { return position_; }
  float LocalAngle() const { return angle_; }
  Vec2 LocalScale() const { return scale_; }
  float LocalZ() const { return z_; }
  void SetLocalPosition(Vec2 position);
  void SetLocalAngle(float degrees);
  void SetLocalScale(Vec2 scale);
  void SetLocalZ(float z);

  // From this object's space to the world's.
  const Affine& World() const;
  Vec2 Position() const { return World().origin; }
  // Under a mirrored parent a local turn goes the other way round.
  float Angle() const;
  // The product of the scales down to here, signs included.
  Vec2 Scale() const;
  float Z() const { return parent_ ? parent_->Z() + z_ : z_; }
  void SetPosition(Vec2 position);
  void SetAngle(float degrees);
  void SetZ(float z) { SetLocalZ(parent_ ? z - parent_->Z() : z); }
  // Along the world's axes.
  void Move(Vec2 offset) { SetPosition(Position() + offset); }
  void Turn(float degrees) { SetLocalAngle(angle_ + degrees); }

  // World(), but with whatever moved in the last physics step placed between its last two poses.
  Affine DrawnWorld() const;

  // --- Components. T may be a base class or an Interface. ---

  // The component is created at once when this object is active in the scene.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
  }
  Component& Add(std::unique_ptr<Component> component) { return Attach(component.release()); }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws, naming this object, where Get gives null.
  template <class T>
  T& Require() const {
    if (const Ref<T> match = Get<T>()) return *match;
    throw MissingObject(std::string(TypeName<T>()) + " on \"" + name + "\"");
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> match = Get<T>();
    return match ? *match : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> matches;
    Collect(matches, false);
    return matches;
  }
  // These three search this object too, and inactive objects; downwards they go depth first.
  template <class T>
  Ref<T> GetBelow() const {
    Ref<T> match = Get<T>();
    for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
      match = (*child)->GetBelow<T>();
    }
    return match;
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow() const {
    std::vector<Ref<T>> matches;
    Collect(matches, true);
    return matches;
  }
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> match = Get<T>();
    return match || !parent_ ? match : parent_->GetAbove<T>();
  }

  // Calls a hook on every created component, enabled or not, each guarded by itself.
  template <class... Params, class... Args>
  void Notify(void (Component::*hook)(Params...), Args&&... args) {
    for (Component* component = ComponentAfter(0); component;
         component = ComponentAfter(component->id_)) {
      if (component->created_) Guarded([&] { (component->*hook)(args...); });
    }
  }

  std::string name;
  std::string tag;

 private:
  friend class Component;
  friend class Scene;
  friend class ObjectBuilder;

  // How far the latest physics step moved an object, in its parent's space.
  struct StepMotion {
    std::int64_t step = -1;
    Vec2 offset;
    float turn = 0;
  };

  Object(std::string objectName, std::int64_t id);

  template <class T>
  void Collect(std::vector<Ref<T>>& matches, bool below) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }
    if (!below) return;
    for (const auto& child : children_) child->Collect(matches, true);
  }

  Component& Attach(Component* made);
  void Detach(Component& component);
  // Walks the components in a way that survives hooks which add or remove some.
  Component* ComponentAfter(std::int64_t id) const;
  std::vector<std::unique_ptr<Object>>& Siblings() const;
  std::unique_ptr<Object> Unlink();
  void RefreshActivity();
  void MarkActivity(std::vector<Object*>& changed);
  void PlacementChanged();
  void RecordStepMotion(Vec2 offset, float turn);
  bool MovedInLastStep() const;
  Vec2 WorldStepOffset() const;

  std::int64_t id_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 position_;
  Vec2 scale_{1, 1};
  float angle_ = 0;
  float z_ = 0;
  mutable Affine world_;
  StepMotion stepMotion_;
  Layer layer_;
  mutable bool worldIsStale_ = true;
  bool active_ = true;
  bool activeInScene_ = true;
  bool keptAcrossScenes_ = false;
  bool keepsRealClock_ = false;
  bool finishing_ = false;
};

// Whether a Delegate's owner, or a tween's target, lives by the play clock: an object or a
// component that is on it.
bool OnPlayClock(const Tracked& owner);

// The base of an interface that components implement, so that a Ref can hold one and objects can be
// searched for it.
class Interface {
 public:
  virtual ~Interface() = default;

  Component& AsComponent() { return dynamic_cast<Component&>(*this); }
};

}  // namespace engine
