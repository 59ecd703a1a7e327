#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;
class Group;
class Panel;
class Widget;
struct Paint;

struct WidgetEvent {
  Ref<Widget> sender;  // the widget whose listener is called
  int finger = 0;
  Vec2 position;  // on the stage
};
using WidgetListeners = Event<const WidgetEvent&>;

// A box in the tree of the user interface. Lengths are design pixels, y points down and angles are
// degrees clockwise. Made by NewWidget or from a package, it lives until it or an ancestor is
// disposed; its memory then lasts to the end of the frame.
class Widget : public Tracked {
 public:
  // Takes it out of its parent and destroys it. An override ends by calling its base.
  virtual void Dispose();
  // Its element in a package.
  virtual std::string_view Kind() const = 0;

  Panel* Parent() const { return parent_; }
  void RemoveFromParent();
  bool OnStage() const { return onStage_; }
  Ref<Group> GetGroup() const { return group_; }
  // Siblings with a higher order stay in front.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // --- Layout ---

  // The top left corner in the parent, before scale, rotation and offset.
  Vec2 Position() const { return position_; }
  void SetPosition(Vec2 position);
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  Rect Box() const { return Rect::Between(position_, position_ + size_); }
  // The box that it is anchored in: its group's, or else all of its parent.
  Rect Frame() const;
  // These two hold when the parent is resized. Without a parent they refer to the stage's root.
  void FillParent();
  void CentreInParent();

  // From its own space, whose origin is its top left corner.
  Affine ToParent() const;
  Affine ToStage() const;
  Vec2 LocalToStage(Vec2 point) const { return ToStage().Point(point); }
  Vec2 StageToLocal(Vec2 point) const { return ToStage().Inverse().Point(point); }

  // --- State ---

  // `visible`, not hidden by a controller's page, and in no hidden group.
  bool Showing() const;
  // Disabled is greyed and not touchable.
  bool Enabled() const { return !greyed && touchable; }
  void SetEnabled(bool enabled);

  // The innermost widget that takes a touch at this point of its parent; null when none does.
  Widget* HitTest(Vec2 point);
  void Draw(Canvas& canvas, const Affine& parentPlace, const Paint& parentPaint) const;

  std::string name;
  // Free for the game. From a package it is a std::string.
  std::any data;

  // The point of its box, from 0 to 1, that keeps its distance from the same point of its frame.
  Vec2 anchor;
  // How much of its frame's growth it takes on, from 0 to 1.
  Vec2 stretch;
  Vec2 pivot{0.5f, 0.5f};
  Vec2 scale{1, 1};
  float rotation = 0;
  // Moves it without disturbing the layout.
  Vec2 offset;
  float alpha = 1;
  bool visible = true;
  // Only a look: it still takes touches.
  bool greyed = false;
  // When false, touches pass through it and all that it holds.
  bool touchable = true;
  // Its whole box takes touches. That is also so while it has a touch listener.
  bool solid = false;

  // Each reaches the touched widget, then its ancestors.
  WidgetListeners onTouchBegin;
  // For every widget that the finger began on or slid onto, wherever it is lifted.
  WidgetListeners onTouchEnd;
  // A finger that is already down slides onto it.
  WidgetListeners onRollOver;
  WidgetListeners onClick;
  Event<> onAddedToStage;

 protected:
  // Every frame while it is on the stage, visible or not.
  virtual void OnUpdate() {}
  // Built as a child of a package's component, it now has its parent, its attributes and its data.
  virtual void OnPlaced() {}
  virtual void OnMoved(Vec2 /*by*/) {}
  virtual void OnResized(Vec2 /*by*/) {}
  virtual void SetOnStage(bool onStage);
  virtual void DrawSelf(Canvas& /*canvas*/, const Affine& /*place*/, const Paint& /*paint*/) const {
  }
  // The point is in its own space.
  virtual Widget* HitSelf(Vec2 point);

  // A widget's own handling of a finger, ahead of its listeners.
  virtual void OnPress(const WidgetEvent& /*touch*/) {}
  // Returning true claims the finger as a drag: it clicks nothing, and other widgets are released.
  virtual bool OnDrag(const WidgetEvent& /*touch*/) { return false; }
  virtual void OnRelease(const WidgetEvent& /*touch*/) {}
  virtual void OnTap(const WidgetEvent& /*touch*/) {}

  // Takes the size of its content, without counting as a size that it was given.
  void Resize(Vec2 size);
  bool SizeWasGiven() const { return sizeWasGiven_; }
  bool Disposing() const { return disposing_; }

 private:
  friend class Group;
  friend class Loader;
  friend class Panel;
  friend class TouchRouter;
  friend class WidgetBuilder;

  void FollowFrame(Vec2 growth);
  // Offset, scale and rotation, its groups' included, as a map of the parent's space onto itself.
  Affine Pose() const;

  Panel* parent_ = nullptr;
  Ref<Group> group_;
  Ref<Group> homeGroup_;  // its group whenever the two have the same parent
  Vec2 position_;
  Vec2 size_;
  int sortingOrder_ = 0;
  int hidingControllers_ = 0;
  bool sizeWasGiven_ = false;
  bool onStage_ = false;
  bool disposing_ = false;
};

// Hands a widget to the engine, which frees it once it is disposed.
Widget& AdoptWidget(Widget* made);

template <class T, class... Args>
T& NewWidget(Args&&... args) {
  return static_cast<T&>(AdoptWidget(new T(std::forward<Args>(args)...)));
}

}  // namespace engine
