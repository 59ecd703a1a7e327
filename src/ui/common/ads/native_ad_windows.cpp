/*
 * Acts out a full-screen ad without a real one: the close button closes the window, and a click on
 * the picture only shows a tip. Both are logged with the key.
 */
#include "ui/common/ads/native_ad_windows.h"

#include "engine/core/log.h"
#include "framework/window/win_tool.h"

namespace quib {

// The first argument must be the key, as a string.
TempNativeFullWindow::TempNativeFullWindow(const Arguments& values)
    : key_(values.Get<std::string>(0)) {
  fitType = FitScreen::FullScreen;
}

void TempNativeFullWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->btnClose->onClick.Add({this, &TempNativeFullWindow::OnCloseClick});
  ui_->adImg->onClick.Add({this, &TempNativeFullWindow::OnAdClick});
}

void TempNativeFullWindow::OnCloseClick() {
  LogInfo("DefaultWrapper HideNativeFull: key:" + key_);
  Close();
}

void TempNativeFullWindow::OnAdClick() {
  LogInfo("DefaultWrapper ClickNativeFull: key:" + key_);
  WinTool::ShowTips("AD Clicked", 1);
}

}  // namespace quib
