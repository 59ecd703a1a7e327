#include "varnok/engine_extension.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace varnok {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Widget;

REGISTER_COMPONENT(DontDestroyOnLoad);

namespace EngineExtension {
namespace {

engine::Label* FirstLabel(Widget& widget) {
  const auto* panel = dynamic_cast<engine::Panel*>(&widget);
  if (!panel) return dynamic_cast<engine::Label*>(&widget);
  for (Widget* child : panel->Children()) {
    if (engine::Label* label = FirstLabel(*child)) return label;
  }
  return nullptr;
}

}  // namespace

Ref<Object> FindChild(Object& tr, std::string_view childName) {
  for (Object* object : tr.Subtree()) {
    if (object != &tr && object->name == childName) return object;
  }
  return nullptr;
}

Object& AddChildFromPrefab(Object& trans, const engine::ObjectTemplate& original,
                           const std::optional<std::string>& name) {
  Object& clone = engine::Instantiate(original, &trans, engine::Keep::Local);
  if (name) clone.name = *name;
  return clone;
}

void DestroyChildren(const Ref<Object>& tf) {
  if (!tf) return;
  for (Object* child : tf->Children()) child->Destroy();
}

void SetSelfActive(Object& object, bool active) {
  if (object.Active() != active) object.SetActive(active);
}

void SetEulerAngles_Z(Object& transform, float y) {
  const Vec2 scale = transform.LocalScale();
  transform.SetLocalScale({std::copysign(scale.x, std::cos(y * engine::kDegToRad)), scale.y});
}

Ref<Widget> rectTransform(engine::Tracked& thing) { return dynamic_cast<Widget*>(&thing); }

void SetAnchoredPosition3D(Widget& widget, Vec2 position) { widget.SetPosition(position); }
void SetAnchoredPosition3D_X(Widget& widget, float x) {
  widget.SetPosition({x, widget.Position().y});
}
void SetAnchoredPosition3D_Y(Widget& widget, float y) {
  widget.SetPosition({widget.Position().x, y});
}
void AddAnchoredPosition3D_Y(Widget& widget, float y) {
  widget.SetPosition(widget.Position() + Vec2{0, y});
}
void SetHeight(Widget& trans, float height) { trans.SetSize({trans.Size().x, height}); }

void SetText(engine::Button& btn, const std::string& text) {
  if (engine::Label* label = FirstLabel(btn)) label->SetText(text);
}

}  // namespace EngineExtension

void GameUtil::SetLayer(const Ref<Object>& obj, engine::Layer layer, std::string_view sortingLayer,
                        int sortingOrder) {
  if (!obj) return;
  obj->SetLayer(layer);
  if (const auto renderer = obj->Get<engine::Renderer>()) {
    renderer->SetSortingLayer(sortingLayer);
    if (sortingOrder >= 0) renderer->sortingOrder = sortingOrder;
  }
  for (int i = 0; i < obj->ChildCount(); ++i) {
    SetLayer(obj->ChildAt(i), layer, sortingLayer, sortingOrder * 2 + i);
  }
}

engine::Asset<engine::Sprite> GameUtil::TextureToSprite(
    const engine::Asset<engine::Sprite>& texture) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<engine::Sprite>(*texture);
  sprite->pivot = {0, sprite->size.y};
  sprite->slice = {};
  return sprite;
}

float GameUtil::GetClipLength(const Ref<engine::Animator>& animator, std::string_view clipName) {
  const auto* state = animator && animator->clips ? animator->clips->Find(clipName) : nullptr;
  return state ? state->clip->timeline.length : 0;
}

}  // namespace varnok
