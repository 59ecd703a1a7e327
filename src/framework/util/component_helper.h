// Searches and bulk changes over a tree of objects. All go depth first, inactive objects included.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace engine {
class Renderer;
}

namespace quib::ComponentHelper {

template <class T>
Ref<T> GetComponentInChildren(const Object& parent) {
  return parent.GetBelow<T>();
}

// The parent's own are left out unless `isParent`.
template <class T>
std::vector<Ref<T>> GetComponentsInChildren(const Object& parent, bool isParent) {
  std::vector<Ref<T>> found = parent.GetAllBelow<T>();
  if (!isParent)
    std::erase_if(found, [&](const Ref<T>& c) {
      return &dynamic_cast<const Component&>(*c).GetObject() == &parent;
    });
  return found;
}

// The T of an object of that name; T may be Object itself. Among siblings the first with the name
// decides, even when it has no T.
template <class T>
Ref<T> FindComponentsInChildren(Object& parent, std::string_view name) {
  const auto partOf = [](Object& object) -> Ref<T> {
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object.Get<T>();
    }
  };
  if (parent.name == name && partOf(parent)) return partOf(parent);
  for (Object* child : parent.Children()) {
    if (child->name == name) return partOf(*child);
    if (Ref<T> below = FindComponentsInChildren<T>(*child, name)) return below;
  }
  return nullptr;
}

template <class T>
Ref<T> FindComponentsInParent(const Object& self, std::string_view name) {
  for (const Object* object = &self; object; object = object->Parent()) {
    if (object->name == name && object->Get<T>()) return object->Get<T>();
  }
  return nullptr;
}

template <class T>
Ref<T> GetComponentsFromParent(const Object& self) {
  return self.GetAbove<T>();
}

template <class T>
T& GetOrAddComponent(Object& object) {
  return object.GetOrAdd<T>();
}

template <class T>
void RemoveComponent(const Ref<Object>& tf, bool immediate) {
  const Ref<T> component = tf ? tf->Get<T>() : nullptr;
  if (component) immediate ? component->RemoveNow() : component->Remove();
}

// The parent, and all below it that is not on the item layer. An unknown title throws.
void SetTransformsLayer(Object& parent, Layer nLayer);
void SetTransformsLayer(Object& parent, std::string_view layerTitle);
// All below the object, but not the object itself.
void SetTransformLayer(Object& tf, Layer nLayer);
void SetTransformLayer(Object& tf, std::string_view layerTitle);
// These two save and restore the layers of a whole tree.
std::vector<Layer> GetTransformsLayer(Object& parent);
void SetTransformsLayer(Object& parent, const std::vector<Layer>& layers);

void SetTransformTag(const Ref<Object>& tf, std::string_view tag);

// A positive index also becomes the order within the layer, rising by one from renderer to
// renderer.
void SetRendererSortLayer(const Ref<Renderer>& renderer, std::string_view sLayerName,
                          int nLayerIndex);
void SetTransformsSortLayer(const Object& parent, std::string_view sLayerName, int nLayerIndex);

// An active copy under the parent; null without an object.
Ref<Object> AddObjToParent(const Ref<Object>& obj, Object* parent, bool clearPrefabParam);
// At its parent's origin, unturned and unscaled.
void ClearPlacement(Object& object);
Ref<Object> GetRoot(const Ref<Object>& tf);
// Null for a name that is no registered component class.
Ref<Component> AddComponent(Object& gameObject, std::string_view typeName);

}  // namespace quib::ComponentHelper
