/*
 * Owns the root panel and connects it to the engine: screen size, touches, wheel, drawing and the
 * frame update all arrive through handlers that the constructor registers. Touches go on to the
 * TouchRouter, while the wheel is dealt with here. Windows are the root's direct children, and
 * their order there is their order in depth, which the modal layer relies on. Each update runs the
 * timers, then places windows that follow the world, then updates the tree.
 */
#include "engine/widgets/stage.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/compositor.h"
#include "engine/widgets/button.h"
#include "engine/widgets/tag_parser.h"
#include "engine/widgets/touch_router.h"
#include "engine/widgets/window.h"

namespace engine {
namespace {

constexpr float kPixelsPerWheelNotch = 80;

void FollowWorld(Window& window) {
  const Ref<Camera> camera = Camera::Main();
  if (!window.worldPoint || !camera) return;
  const Affine view = camera->DrawnWorldToScreen();
  // The scale is 1 when a world unit covers kPixelsPerUnit on the screen, and follows the camera's
  // zoom from there.
  const float zoom = LengthScale(view) / kPixelsPerUnit;
  window.scale = {zoom, zoom};
  // The window's own position and the pivot's share of its size are taken off, since the offset
  // comes on top of them.
  window.offset = view.Point(*window.worldPoint) - window.Position() - window.Size() * window.pivot;
}

}  // namespace

Stage::Stage()
    : root_(NewWidget<Panel>()),
      modalLayer_(NewWidget<Graph>()),
      tagParser_(std::make_unique<TagParser>()),
      touches_(std::make_unique<TouchRouter>(*this)) {
  // Called directly once, so that the root has its size before any resize is reported.
  FollowScreen();
  root_->SetOnStage(true);
  modalLayer_->SetColor(modalColor);
  modalLayer_->solid = true;

  Singleton<Screen>().onResize.Add({this, &Stage::FollowScreen});
  Singleton<Input>().onTouch.Add({this, &Stage::HandleTouch});
  Singleton<Input>().onWheel.Add({this, &Stage::HandleWheel});
  Singleton<Compositor>().Overlay(OverlayPass::Widgets).Add({this, &Stage::Draw});
  Engine::Current().Schedule(Phase::Widgets, {this, &Stage::Update});
}

// Defined here because the header only declares TagParser and TouchRouter, and their unique_ptrs
// need the complete types to delete them.
Stage::~Stage() = default;

float Stage::ContentScale() const { return Singleton<Screen>().PixelScale(); }

std::vector<Ref<Window>> Stage::Windows() const {
  std::vector<Ref<Window>> windows;
  for (Widget* child : root_->Children()) {
    // The cast passes over the modal layer and any other plain widget that sits among the windows.
    if (auto* window = dynamic_cast<Window*>(child)) windows.emplace_back(window);
  }
  return windows;
}

Ref<Window> Stage::TopWindow() const {
  const std::vector<Ref<Window>> windows = Windows();
  return windows.empty() ? nullptr : windows.back();
}

Ref<Widget> Stage::WidgetAt(Vec2 position) const { return root_->HitTest(position); }

// Only the centre is tested: a widget whose centre is covered isn't reached, even if its edges are
// free. The first loop climbs from the widget hit, so a hit on a descendant counts.
bool Stage::Reaches(const Widget& widget) const {
  const Vec2 centre = widget.LocalToStage(widget.Size() / 2);
  if (Singleton<Input>().IsCapturedAt(centre)) return false;
  const Ref<Widget> hit = WidgetAt(centre);
  for (const Widget* above = hit.Get(); above; above = above->Parent()) {
    if (above == &widget) return true;
  }
  // A button's picture or title takes no touch itself, but is a fair way to name the button.
  for (const Widget* part = &widget; part && part->Showing(); part = part->Parent()) {
    if (part == hit.Get()) return static_cast<bool>(hit.As<Button>());
  }
  return false;
}

void Stage::SetTagParser(std::unique_ptr<TagParser> parser) { tagParser_ = std::move(parser); }

void Stage::PlaceModalLayer() {
  // The layer leaves first, so that it can't shift the index looked up below. Without a modal
  // window it stays out of the tree.
  modalLayer_->RemoveFromParent();
  const std::vector<Ref<Window>> windows = Windows();
  const auto foremost = std::find_if(windows.rbegin(), windows.rend(),
                                     [](const Ref<Window>& window) { return window->modal; });
  if (foremost == windows.rend()) return;
  modalLayer_->SetSortingOrder((*foremost)->SortingOrder());
  // Taking the window's index puts the layer directly behind it: A, modal B, C becomes A, layer,
  // B, C.
  root_->AddChildAt(*modalLayer_, root_->IndexOf(**foremost));
  modalLayer_->FillParent();
}

void Stage::FollowScreen() { root_->SetSize(Singleton<Screen>().Size()); }

void Stage::HandleTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    touches_->Begin(touch.id, touch.position);
  } else if (touch.phase == TouchPhase::Moved) {
    touches_->Move(touch.id, touch.position);
  } else {
    touches_->End(touch.id, touch.position, touch.phase == TouchPhase::Cancelled);
  }
}

void Stage::HandleWheel(Vec2 position, float notches) const {
  for (Widget* widget = WidgetAt(position).Get(); widget; widget = widget->Parent()) {
    auto* panel = dynamic_cast<Panel*>(widget);
    // The innermost scrolling panel takes the whole turn, even when it is already at its end;
    // panels further out don't move.
    if (!panel || panel->GetScrollAxis() == ScrollAxis::None) continue;
    // Both parts get the same step, so the turn works for either axis.
    panel->ScrollTo(panel->ScrollPosition() - Vec2{notches, notches} * kPixelsPerWheelNotch);
    return;
  }
}

void Stage::Update() {
  timers.Update();
  // First, so that a window standing in the world sees where it stands this frame.
  for (const Ref<Window>& window : Windows()) FollowWorld(*window);
  root_->UpdateTree();
}

void Stage::Draw(Canvas& canvas) const { root_->Draw(canvas, {}, {}); }

}  // namespace engine
