// Shorthands for objects of the scene, and for widgets.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "varnok/core_extension.h"
#include "varnok/text_util.h"

namespace engine {
class Animator;
class Button;
class Widget;
struct ObjectTemplate;
struct Sprite;
}  // namespace engine

namespace varnok {

// Keeps its object across scene loads.
class DontDestroyOnLoad final : public engine::Component {
 public:
  void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

namespace EngineExtension {

using CoreExtension::ConfigStringToDateTime;
using engine::Object;
using engine::Ref;
using TextUtil::Format;

template <class T>
T& GetOrAddComponent(Object& object) {
  return object.GetOrAdd<T>();
}

// The object's own, else the nearest ancestor's.
template <class T>
Ref<T> FindParentComponent(const Object& transform) {
  return transform.GetAbove<T>();
}

// The first descendant of that name, depth first.
Ref<Object> FindChild(Object& tr, std::string_view childName);

template <class T>
Ref<T> FindChildComponent(Object& tr, std::string_view childName) {
  const Ref<Object> child = FindChild(tr, childName);
  return child ? child->Get<T>() : nullptr;
}

Object& AddChildFromPrefab(Object& trans, const engine::ObjectTemplate& original,
                           const std::optional<std::string>& name = {});

// At the end of the frame.
void DestroyChildren(const Ref<Object>& tf);
inline void RemoveAllChildren(const Ref<Object>& tf) { DestroyChildren(tf); }

void SetSelfActive(Object& object, bool active);
inline void MySetActive(Object& object, bool active) { SetSelfActive(object, active); }

// Sets the turn about the y axis, despite its name. In a flat world that is a mirror, for the
// angles that show the object's back.
void SetEulerAngles_Z(Object& transform, float y);

// Halves round to even.
inline int getIntX(engine::Vec2 position) { return static_cast<int>(std::lrint(position.x)); }
inline int getIntY(engine::Vec2 position) { return static_cast<int>(std::lrint(position.y)); }

// Null unless the thing is a widget.
Ref<engine::Widget> rectTransform(engine::Tracked& thing);
void SetAnchoredPosition3D(engine::Widget& widget, engine::Vec2 position);
void SetAnchoredPosition3D_X(engine::Widget& widget, float x);
void SetAnchoredPosition3D_Y(engine::Widget& widget, float y);
void AddAnchoredPosition3D_Y(engine::Widget& widget, float y);
void SetHeight(engine::Widget& trans, float height);
// Of the first label in the button, hidden ones included.
void SetText(engine::Button& btn, const std::string& text);

}  // namespace EngineExtension

namespace GameUtil {

// For the object and all below it. Child i gets twice the order plus i; a negative order is not
// set.
void SetLayer(const engine::Ref<engine::Object>& obj, engine::Layer layer,
              std::string_view sortingLayer, int sortingOrder);

// The whole picture with its pivot at the lower left corner; null for null.
std::shared_ptr<const engine::Sprite> TextureToSprite(
    const std::shared_ptr<const engine::Sprite>& texture);

// In seconds; 0 when anything is missing.
float GetClipLength(const engine::Ref<engine::Animator>& animator, std::string_view clipName);

}  // namespace GameUtil
}  // namespace varnok
