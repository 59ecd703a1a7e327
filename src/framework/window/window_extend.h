// The base of every window. A window names its skin, sets its flags in its constructor, and calls
// the base from each hook that it overrides:
//
//   class CompleteWindow : public SkinnedWindow<UI::Game::UICompleteFrame> {
//    public:
//     explicit CompleteWindow(const Arguments& values) : showAd_(values.Get<bool>(0)) {
//       modal = fadeWhenShow = true;
//       fitType = FitScreen::FullScreen;
//     }
//
//    protected:
//     void OnInit() override {
//       SkinnedWindow::OnInit();
//       ui_->btnClose->onClick.Add({this, &CompleteWindow::Close});
//     }
//   };
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/routine.h"
#include "engine/widgets/window.h"
#include "framework/window/window_info.h"

namespace quib {

enum class FitScreen : std::uint8_t { None, Center, FullScreen };

class WindowExtend : public Window {
 public:
  static constexpr float FADE_DURATION = 0.3f;

  WindowExtend();
  // Also removes the window's listeners from the message bus.
  void Dispose() override;

  // Called by the manager, right after the constructor.
  void Attach(const WindowInfo& info);
  WindowId windowId() const { return info_.windowId; }
  const WindowInfo& windowInfo() const { return info_; }
  const std::string& uuid() const { return uuid_; }

  // Refused while a single-instance window is still opening or already closing.
  void Close() { CloseOrHide(false); }
  // A window that is only hidden is kept, and its next opening goes to ReShow.
  void CloseOrHide(bool onlyHide);
  // In scaled time, which a pause does not stop.
  RoutineHandle CloseAfterTime(float waitSecond, bool onlyHide = false);
  virtual void ReShow(const Arguments& values);

  // For the direct children of an item: darkens its pictures, or greys its images.
  static void SetItemDark(const Panel& item, bool isDark, float darkValue);
  static void SetItemGray(const Panel& item, bool isGray);

  static constexpr float kDefaultModalAlpha = -1;
  // Of the modal layer while this window shows.
  float modalAlpha = kDefaultModalAlpha;
  bool closeWhenClickModal = false;
  FitScreen fitType = FitScreen::Center;
  // The content grows from, or shrinks to, nothing, and takes no touches meanwhile.
  bool fadeWhenShow = false;
  bool fadeWhenHide = false;
  // Of the close now under way.
  bool onlyHideWhenClose = false;

  // Both lose all their listeners each time they are raised.
  Event<> onOpened;
  Event<> onClosed;

 protected:
  virtual Ref<Panel> CreateContent() = 0;

  // Builds the content, whose texts the package translates, and fits the window to the screen.
  void OnInit() override;
  void OnShown() override;
  // Disposes the window, unless it is only being hidden.
  void OnHide() override;
  void DoShowAnimation() override;
  void DoHideAnimation() override;

 private:
  void Fit();
  void Fade(Vec2 toScale, const Action& then);
  void TakeModalLayer();
  void ReleaseModalExtends();
  void OnModalLayerClick();

  WindowInfo info_;
  std::string uuid_;
  Tween fade_;
  float lastModalLayerAlpha_ = 0;
};

// A window whose content is the generated skin class `Skin`.
template <class Skin>
class SkinnedWindow : public WindowExtend {
 public:
  const Ref<Skin>& Ui() const { return ui_; }

 protected:
  Ref<Panel> CreateContent() final { return ui_ = Skin::CreateInstance(); }

  // Null until the base OnInit has run.
  Ref<Skin> ui_;
};

}  // namespace quib
