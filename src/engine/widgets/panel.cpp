/*
 * Keeps an ordered list of children and passes layout, stage changes, updates, touches and drawing
 * down to them. The panel owns its controllers, transitions and scroller, but holds children by
 * plain pointer: a removed child lives on, and Dispose disposes those still inside. The list runs
 * from back to front, and AddChildAt keeps it sorted by sortingOrder_. Disposal, stage changes and
 * updates walk a copy and check that each child still belongs here.
 */
#include "engine/widgets/panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/canvas.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/loader.h"
#include "engine/widgets/scroller.h"
#include "engine/widgets/transition.h"

namespace engine {
namespace {

// Children may overhang their boxes by this much without being culled from a clipped panel.
constexpr float kCullMargin = 100;

template <class T>
Ref<T> FindNamed(const std::vector<std::unique_ptr<T>>& all, std::string_view name) {
  for (const auto& one : all) {
    if (one->Name() == name) return one.get();
  }
  return nullptr;
}

}  // namespace

WrongKind::WrongKind(std::string_view widget, std::string_view expected)
    : std::runtime_error(fmt::format("\"{}\" is no {}", widget, expected)) {}

// Defined here, where the classes behind the unique_ptr members are complete; the header only
// declares them.
Panel::Panel() = default;
Panel::~Panel() = default;

void Panel::Dispose() {
  if (Disposing()) return;
  Widget::Dispose();
  // Both kinds are marked but stay in their vectors, so references to them hold while the children
  // are disposed.
  for (const auto& transition : transitions_) transition->Retire();
  for (const auto& controller : controllers_) controller->MarkDestroyed();
  for (Widget* child : Children()) {
    // Disposing one child may take another out of the panel, which is then left alone.
    if (child->parent_ == this) Guarded([&] { child->Dispose(); });
  }
}

void Panel::AddChildAt(Widget& child, int index) {
  if (!Alive() || !child.Alive())
    throw MissingObject("widget \"" + child.name + "\" or its parent");
  // Unlinked without leaving the stage: a child that moves between two panels on the stage gets no
  // SetOnStage call. It also has to go before the counts below, which must not include it.
  if (child.parent_) child.parent_->Unlink(child);
  const auto behind = [&](const Widget* other) {
    return other->sortingOrder_ < child.sortingOrder_;
  };
  const auto notInFront = [&](const Widget* other) {
    return other->sortingOrder_ <= child.sortingOrder_;
  };
  // The index is held within the children of equal order. With orders 0, 0, 1, a child of order 0
  // put at 5 lands at 2.
  const auto lowest = std::count_if(children_.begin(), children_.end(), behind);
  const auto highest = std::count_if(children_.begin(), children_.end(), notInFront);
  children_.insert(children_.begin() + Clamp<std::ptrdiff_t>(index, lowest, highest), &child);
  child.parent_ = this;
  // A group counts only inside the group's own parent; back there, the child joins it again.
  const bool atHome = child.homeGroup_ && child.homeGroup_->parent_ == this;
  child.group_ = atHome ? child.homeGroup_ : nullptr;
  OnChildrenChanged();
  if (child.onStage_ != OnStage()) child.SetOnStage(OnStage());
}

void Panel::RemoveChild(Widget& child) {
  if (child.parent_ != this) return;
  Unlink(child);
  if (child.onStage_) child.SetOnStage(false);
}

void Panel::Unlink(Widget& child) {
  std::erase(children_, &child);
  child.parent_ = nullptr;
  if (Alive()) OnChildrenChanged();
}

int Panel::IndexOf(const Widget& child) const {
  const auto found = std::find(children_.begin(), children_.end(), &child);
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

Ref<Widget> Panel::FindDirectChild(std::string_view childName) const {
  for (Widget* child : children_) {
    // A name goes before an index: a child called "2" is found ahead of the third child.
    if (child->name == childName) return child;
  }
  const int index = ParseInt(childName).value_or(-1);
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

Ref<Widget> Panel::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return FindDirectChild(path);
  // "list/2/btnBuy" takes "list", then asks it for "2/btnBuy"; a step that is no panel ends the
  // search with null.
  const Ref<Panel> inner = FindDirectChild(path.substr(0, slash)).As<Panel>();
  return inner ? inner->FindChild(path.substr(slash + 1)) : nullptr;
}

Ref<Widget> Panel::FindPart(std::string_view part) const {
  const Ref<Widget> hidden = FindDirectChild("_" + std::string(part));
  return hidden ? hidden : FindDirectChild(part);
}

Ref<Controller> Panel::FindController(std::string_view controllerName) const {
  return FindNamed(controllers_, controllerName);
}

Ref<Transition> Panel::FindTransition(std::string_view transitionName) const {
  return FindNamed(transitions_, transitionName);
}

void Panel::Bind(Ref<Controller>& member, std::string_view controllerName) const {
  member = FindController(controllerName);
}

void Panel::Bind(Ref<Transition>& member, std::string_view transitionName) const {
  member = FindTransition(transitionName);
}

Controller& Panel::AddController(std::string controllerName, std::string_view pages) {
  return *controllers_.emplace_back(std::make_unique<Controller>(std::move(controllerName), pages));
}

void Panel::SetTitle(std::string title) {
  title_ = std::move(title);
  const Ref<Widget> part = FindPart("title");
  if (const Ref<Label> label = part.As<Label>()) label->SetText(title_);
  // A panel as the title part hands the text on to its own title part.
  if (const Ref<Panel> panel = part.As<Panel>()) panel->SetTitle(title_);
}

void Panel::SetIcon(std::string url) {
  icon_ = std::move(url);
  ShowIcon();
}

void Panel::ShowIcon() { ShowIconAt(icon_); }

void Panel::ShowIconAt(const std::string& url) const {
  const Ref<Widget> part = FindPart("icon");
  if (const Ref<Loader> loader = part.As<Loader>()) loader->SetUrl(url);
  if (const Ref<Image> image = part.As<Image>()) image->SetSource(url);
  if (const Ref<Panel> panel = part.As<Panel>()) panel->SetIcon(url);
}

ScrollAxis Panel::GetScrollAxis() const { return scroller_ ? scroller_->Axis() : ScrollAxis::None; }

void Panel::SetScrollAxis(ScrollAxis axis) {
  // Setting an axis makes a new Scroller even if the axis is the same, so the state of the old one
  // is lost.
  scroller_ = axis == ScrollAxis::None ? nullptr : std::make_unique<Scroller>(*this, axis);
}

Vec2 Panel::ScrollPosition() const { return scroller_ ? scroller_->Position() : Vec2{}; }

void Panel::ScrollTo(Vec2 position) {
  if (scroller_) scroller_->JumpTo(position);
}

void Panel::OnPress(const WidgetEvent& touch) {
  if (scroller_) scroller_->Press(touch.finger, StageToLocal(touch.position));
}

bool Panel::OnDrag(const WidgetEvent& touch) {
  return scroller_ && scroller_->Drag(touch.finger, StageToLocal(touch.position));
}

void Panel::OnRelease(const WidgetEvent& touch) {
  if (scroller_) scroller_->Release(touch.finger);
}

void Panel::OnResized(Vec2 by) {
  for (Widget* child : Children()) {
    if (!child->group_) child->FollowFrame(by);
  }
}

void Panel::SetOnStage(bool onStage) {
  Widget::SetOnStage(onStage);
  // A listener may have taken it off the stage again, so each step asks anew.
  for (Widget* child : Children()) {
    if (child->parent_ == this && child->onStage_ != OnStage()) child->SetOnStage(OnStage());
  }
  for (const auto& transition : transitions_) transition->StageChanged(OnStage());
}

void Panel::UpdateTree() {
  Guarded([&] { OnUpdate(); });
  if (scroller_) scroller_->Update();
  // The size and the stage are asked anew each round, as an update may change both.
  for (std::size_t i = 0; i < transitions_.size() && OnStage(); ++i) {
    Guarded([&] { transitions_[i]->Update(); });
  }
  for (Widget* child : Children()) {
    if (!child->onStage_ || child->parent_ != this) continue;
    if (auto* panel = dynamic_cast<Panel*>(child)) {
      panel->UpdateTree();
    } else {
      Guarded([&] { child->OnUpdate(); });
    }
  }
}

Widget* Panel::HitSelf(Vec2 point) {
  const bool inside = Rect::Between({}, Size()).Contains(point);
  if ((clipped || scroller_) && !inside) return nullptr;
  // From front to back, the reverse of drawing. Scrolled by y 50, a touch at y 10 tests children
  // at y 60.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (Widget* hit = (*child)->HitTest(point + ScrollPosition())) return hit;
  }
  // Bare space in a scrolling panel still takes the touch, so a drag can begin there.
  return scroller_ ? this : Widget::HitSelf(point);
}

void Panel::DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const {
  if (!clipped && !scroller_) {
    for (const Widget* child : children_) child->Draw(canvas, place, paint);
    return;
  }
  // In the children's space: scrolled to y 200 with a height of 300, children from y 100 to 600
  // are drawn.
  const Rect view = Rect::Between(ScrollPosition(), ScrollPosition() + Size()).Grown(kCullMargin);
  canvas.PushClip(Rect::Between({}, Size()), place);
  const Affine scrolled = place * Affine::Place(-ScrollPosition());
  for (const Widget* child : children_) {
    if (!scroller_ || child->Box().Overlaps(view)) child->Draw(canvas, scrolled, paint);
  }
  canvas.PopClip();
  // Drawn after PopClip and with the unscrolled place, so it neither moves along with the children
  // nor is cut by this clip.
  if (scroller_) scroller_->DrawThumb(canvas, place, paint);
}

}  // namespace engine
