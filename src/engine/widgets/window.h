#pragma once

#include <optional>

#include "engine/widgets/panel.h"

namespace engine {

// Something that a window needs before it can be initialised.
class WindowSource {
 public:
  virtual ~WindowSource() = default;

  virtual bool Loaded() const = 0;
  virtual void Load(Action done) = 0;
};

// A panel that is shown on the stage's root. At its first showing it loads its sources and runs
// OnInit; every showing then runs DoShowAnimation, which ends in OnShown.
class Window : public Panel {
 public:
  void Show();
  // Runs DoHideAnimation, when it is showing.
  void Hide();
  // Takes it off the root, which runs OnHide.
  void HideImmediately() { RemoveFromParent(); }
  bool IsShowing() const { return Parent() != nullptr; }
  // In front of the other windows of its sorting order.
  void BringToFront();

  Ref<Panel> ContentPane() const { return contentPane_; }
  // The window takes the pane's size; from then on the pane follows the window's.
  void SetContentPane(const Ref<Panel>& pane);
  void AddSource(std::unique_ptr<WindowSource> source);

  // The stage's modal layer lies right behind the foremost modal window. Set it before showing.
  bool modal = false;
  bool bringToFrontOnClick = true;
  // When set, the window stands in the world: its pivot at this point, as large as the camera shows
  // it.
  std::optional<Vec2> worldPoint;

 protected:
  virtual void OnInit() {}
  virtual void OnShown() {}
  // Not called for a window that is disposed while it shows.
  virtual void OnHide() {}
  virtual void DoShowAnimation() { OnShown(); }
  virtual void DoHideAnimation() { HideImmediately(); }

  void OnPress(const WidgetEvent& touch) override;
  void SetOnStage(bool onStage) override;

 private:
  void InitOnceLoaded();

  Ref<Panel> contentPane_;
  std::vector<std::unique_ptr<WindowSource>> sources_;
  bool initialised_ = false;
};

}  // namespace engine
