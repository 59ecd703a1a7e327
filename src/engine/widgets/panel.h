#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

class Controller;
class Scroller;
class Transition;

// A child or a component is not of the class that the code expects.
class WrongKind : public std::runtime_error {
 public:
  WrongKind(std::string_view widget, std::string_view expected);
};

enum class ScrollAxis : std::uint8_t { None, X, Y };

// A widget with children, controllers and transitions: what a package calls a component.
class Panel : public Widget {
 public:
  Panel();
  ~Panel() override;
  void Dispose() override;
  std::string_view Kind() const override { return "panel"; }

  // --- Children, from back to front. Adding one takes it out of its former place. ---

  void AddChild(Widget& child) { AddChildAt(child, ChildCount()); }
  void AddChildAt(Widget& child, int index);
  // The child lives on until it is disposed.
  void RemoveChild(Widget& child);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Widget& ChildAt(int index) const { return *children_.at(index); }
  // -1 for a stranger.
  int IndexOf(const Widget& child) const;
  // A copy, so the children may change while it is walked.
  std::vector<Widget*> Children() const { return children_; }
  // By a name or a path such as "list/2/btnBuy", where a number is an index.
  Ref<Widget> FindChild(std::string_view path) const;

  Ref<Controller> FindController(std::string_view controllerName) const;
  Ref<Transition> FindTransition(std::string_view transitionName) const;
  const std::vector<std::unique_ptr<Controller>>& Controllers() const { return controllers_; }

  // The text of the child "title" and the address in the child "icon"; without one they are only
  // kept.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string url);

  // --- Scrolling: fingers drag the children along one axis, inside the clipped box. ---

  ScrollAxis GetScrollAxis() const;
  void SetScrollAxis(ScrollAxis axis);
  Vec2 ScrollPosition() const;
  void ScrollTo(Vec2 position);

  bool clipped = false;

 protected:
  // These run once, in this order, when a package has built its children, controllers and
  // transitions. Generated classes bind their members in the first.
  virtual void OnConstruct() {}
  virtual void OnBuilt() {}
  virtual void OnChildrenChanged() {}
  virtual void ShowIcon();

  void OnResized(Vec2 by) override;
  void SetOnStage(bool onStage) override;
  void DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const override;
  Widget* HitSelf(Vec2 point) override;
  void OnPress(const WidgetEvent& touch) override;
  bool OnDrag(const WidgetEvent& touch) override;
  void OnRelease(const WidgetEvent& touch) override;

  Controller& AddController(std::string controllerName, std::string_view pages);
  // The child of that name, with or without a leading underscore.
  Ref<Widget> FindPart(std::string_view part) const;
  void ShowIconAt(const std::string& url) const;
  // Calls OnUpdate on this panel and all below it.
  void UpdateTree();

  // A missing member stays null; a child of another class throws WrongKind.
  template <class T>
  void Bind(Ref<T>& member, std::string_view childName) const {
    const Ref<Widget> child = FindChild(childName);
    member = child.As<T>();
    if (child && !member) throw WrongKind(childName, TypeName<T>());
  }
  void Bind(Ref<Controller>& member, std::string_view controllerName) const;
  void Bind(Ref<Transition>& member, std::string_view transitionName) const;

 private:
  friend class Loader;
  friend class Stage;
  friend class WidgetBuilder;

  Ref<Widget> FindDirectChild(std::string_view childName) const;
  void Unlink(Widget& child);

  std::vector<Widget*> children_;
  std::vector<std::unique_ptr<Controller>> controllers_;
  std::vector<std::unique_ptr<Transition>> transitions_;
  std::unique_ptr<Scroller> scroller_;
  std::string title_;
  std::string icon_;
};

}  // namespace engine
