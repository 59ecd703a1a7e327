#pragma once

#include "engine/widgets/panel.h"

namespace engine {

// A panel that sinks under a finger. Its controllers "pressed" and "selected" have the pages
// "no" and "yes".
class Button : public Panel {
 public:
  enum class Mode : std::uint8_t {
    Push,
    Toggle,  // a tap flips the selection
    Radio,   // a tap selects it
  };

  Button();
  std::string_view Kind() const override { return "button"; }

  bool Selected() const;
  // Does not raise onChanged.
  void SetSelected(bool selected);
  const std::string& SelectedIcon() const { return selectedIcon_; }
  // Shown in place of the icon while it is selected.
  void SetSelectedIcon(std::string url);

  // Looks pressed for a moment, and calls no listener.
  void ShowPress();
  // As a tap on it would, from a key: looks pressed for a moment and calls its listeners.
  void Press();

  Mode mode = Mode::Push;
  // How many pixels it goes down; 0 for no effect at all.
  float sink = 4;
  // A tap changed the selection. Raised before onClick.
  WidgetListeners onChanged;

 protected:
  void ShowIcon() override;
  void OnUpdate() override;
  void DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const override;
  void OnPress(const WidgetEvent& touch) override;
  void OnRelease(const WidgetEvent& touch) override;
  void OnTap(const WidgetEvent& touch) override;

 private:
  void ShowPressedPage();

  Controller* pressed_;
  Controller* selected_;
  std::string selectedIcon_;
  int fingers_ = 0;
  float shownPressSeconds_ = 0;
  float depth_ = 0;  // from 0, at rest, to 1
};

}  // namespace engine
