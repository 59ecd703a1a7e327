// How the whole game opens and closes windows.
//
//   WinTool::OpenWindow(WindowId::COMPLETE, {isShowInsAd});
#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "framework/defs/window_id.h"
#include "framework/messages/payload.h"

namespace quib::WinTool {

// Reports the page, then opens the window with `values` for its constructor. One that cannot
// overlay replaces the current full-screen window.
void OpenWindow(WindowId windowId, const Arguments& values = {});
// Behind the clouds: runs the action, closes `closeId` unless it is NONE, and opens `openId`.
void ChangeWindow(WindowId closeId, WindowId openId, const Action& actionAfterFadin = {},
                  const Arguments& values = {});
// Closes every instance.
void CloseWindow(WindowId windowId);

// Whether a single-instance window has opened and not yet gone; never true for a multi-open one.
bool IsShowing(WindowId windowId);
// Whether any instance exists.
bool HasWindowOpened(WindowId windowId);

// Texts are language keys, or are shown as they are.
void ShowTips(std::string_view content, float duration);
void ShowDialog(std::string_view infoTxt, GameDefine::DialogType dialogType,
                std::string_view yesTitle, const Action& onYesAction, std::string_view noTitle = "",
                const Action& onNoAction = {});
// With a time of 0 it stays until CloseLoadingTips.
void ShowLoadingTips(float autoCloseTime);
void CloseLoadingTips();
// Points a hand at a button.
void GuideWindowBtn(const Ref<Tracked>& hintBtn, std::string_view hintTxt, bool isPlayHandAni,
                    bool isOnlyHand);

void AnalyticeOpenWin(const std::string& id);

}  // namespace quib::WinTool
