/*
 * Walks object trees to change layers, tags and renderer sorting in bulk, and copies, places or
 * extends single objects. The overloads that take a layer's title look it up before they pass on
 * to the ones that take a Layer, so an unknown title throws before any object has changed.
 * GetTransformsLayer and the vector overload of SetTransformsLayer match objects by their position
 * in Subtree() alone, so the tree must keep its shape between the two calls.
 */
#include "framework/util/component_helper.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "framework/defs/layer_type.h"

namespace quib::ComponentHelper {
namespace {

Layer LayerNamed(std::string_view title) {
  const std::optional<Layer> layer = Singleton<LayerNames>().Find(title);
  if (!layer) throw MissingObject("layer \"" + std::string(title) + "\"");
  return *layer;
}

}  // namespace

void SetTransformsLayer(Object& parent, Layer nLayer) {
  for (Object* object : parent.Subtree()) {
    // The parent takes the layer even when it is on the item layer itself. Below it an item is
    // skipped, but not the objects under that item.
    if (object == &parent || object->GetLayer() != LayerType::Item) object->SetLayer(nLayer);
  }
}

void SetTransformsLayer(Object& parent, std::string_view layerTitle) {
  SetTransformsLayer(parent, LayerNamed(layerTitle));
}

void SetTransformLayer(Object& tf, Layer nLayer) {
  for (Object* object : tf.Subtree()) {
    if (object != &tf) object->SetLayer(nLayer);
  }
}

void SetTransformLayer(Object& tf, std::string_view layerTitle) {
  SetTransformLayer(tf, LayerNamed(layerTitle));
}

std::vector<Layer> GetTransformsLayer(Object& parent) {
  std::vector<Layer> layers;
  for (const Object* object : parent.Subtree()) layers.push_back(object->GetLayer());
  return layers;
}

void SetTransformsLayer(Object& parent, const std::vector<Layer>& layers) {
  std::size_t next = 0;
  // With fewer layers than objects, at() throws std::out_of_range after the earlier objects are
  // set; surplus layers are ignored.
  for (Object* object : parent.Subtree()) object->SetLayer(layers.at(next++));
}

void SetTransformTag(const Ref<Object>& tf, std::string_view tag) {
  if (!tf) return;
  for (Object* object : tf->Subtree()) object->tag = tag;
}

void SetRendererSortLayer(const Ref<Renderer>& renderer, std::string_view sLayerName,
                          int nLayerIndex) {
  if (!renderer) return;
  renderer->SetSortingLayer(sLayerName);
  if (nLayerIndex > 0) renderer->sortingOrder = nLayerIndex;
}

void SetTransformsSortLayer(const Object& parent, std::string_view sLayerName, int nLayerIndex) {
  for (const Ref<Renderer>& renderer : parent.GetAllBelow<Renderer>()) {
    SetRendererSortLayer(renderer, sLayerName, nLayerIndex);
    // An index of 5 gives three renderers the orders 5, 6 and 7. An index of 0 stays 0, and their
    // orders are left alone.
    if (nLayerIndex > 0) ++nLayerIndex;
  }
}

Ref<Object> AddObjToParent(const Ref<Object>& obj, Object* parent, bool clearPrefabParam) {
  if (!obj) return nullptr;
  Object& clone = Instantiate(*obj, parent);
  clone.SetActive(true);
  if (clearPrefabParam) ClearPlacement(clone);
  return clone;
}

void ClearPlacement(Object& object) {
  object.SetLocalPosition({});
  object.SetLocalZ(0);
  object.SetLocalAngle(0);
  object.SetLocalScale({1, 1});
}

Ref<Object> GetRoot(const Ref<Object>& tf) {
  Object* root = tf.Get();
  while (root && root->Parent()) root = root->Parent();
  return root;
}

Ref<Component> AddComponent(Object& gameObject, std::string_view typeName) {
  const ComponentClass* type = ComponentClass::Find(typeName);
  if (!type) return nullptr;
  return gameObject.Add(std::unique_ptr<Component>(type->create()));
}

}  // namespace quib::ComponentHelper
