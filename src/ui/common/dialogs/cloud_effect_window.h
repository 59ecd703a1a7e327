#pragma once

#include "framework/window/window_extend.h"
#include "skins/Common/UICloudFrame.h"

namespace quib {

// Clouds that cover the screen while one window gives way to another; see WinTool::ChangeWindow.
class CloudEffectWindow : public SkinnedWindow<UI::Common::UICloudFrame> {
 public:
  explicit CloudEffectWindow(const Arguments& values);

 private:
  void OnShown() override;
  void OnUpdate() override;
  void OnCovered();
  void Part();
  void OnParted();

  WindowId closeId_;
  WindowId openId_;
  Action actionAfterFadin_;
  Arguments values_;
};

}  // namespace quib
