/*
 * Passes the game's requests for windows on to WindowManager. Opening reports the page first and
 * then hands over the arguments; dialogs, loading tips and the guide hand are windows opened in
 * the same way. Toasts go through the queue of TipsManager instead, and a loading tip is closed by
 * a message.
 */
#include "framework/window/win_tool.h"

#include "engine/widgets/stage.h"
#include "framework/messages/message.h"
#include "framework/window/tips_manager.h"
#include "framework/window/window_manager.h"
#include "framework/window/window_table.h"
#include "framework/wiring.h"

namespace quib::WinTool {

void InitWindowPackage(void (*bindAll)(), const std::string& packageName,
                       const std::vector<WindowInfo>& windowList) {
  bindAll();
  // Each row is copied because the list is const, and its own package name is overwritten.
  for (WindowInfo row : windowList) {
    row.packageName = packageName;
    WindowManager::Register(row);
  }
}

void OpenWindow(WindowId windowId, const Arguments& values) {
  AnalyticeOpenWin(EnumName(windowId));
  WindowManager::Open(windowId, values);
}

void ChangeWindow(WindowId closeId, WindowId openId, const Action& actionAfterFadin,
                  const Arguments& values) {
  AnalyticeOpenWin(EnumName(openId));
  // The clouds are opened through WindowManager directly, so that only the page behind them is
  // reported. The four values travel as the clouds' arguments.
  WindowManager::Open(WindowId::CLOUD_EFFECT, {closeId, openId, actionAfterFadin, values});
}

void CloseWindow(WindowId windowId) { WindowManager::Close(windowId); }

bool IsShowing(WindowId windowId) { return WindowManager::IsOpened(windowId); }

bool HasWindowOpened(WindowId windowId) { return WindowManager::GetWindowsCount(windowId) > 0; }

void ShowTips(std::string_view content, float duration) {
  std::string text(content);
  // Translated before it is queued, so a toast that is still waiting keeps the language in which
  // it was asked for.
  if (const auto& translate = Singleton<Stage>().translate) text = translate(text);
  LogInfo("tip " + text);
  TipsManager::GetSingleton().Add(std::move(text), duration);
}

void ShowDialog(std::string_view infoTxt, GameDefine::DialogType dialogType,
                std::string_view yesTitle, const Action& onYesAction, std::string_view noTitle,
                const Action& onNoAction) {
  OpenWindow(WindowId::DIALOG, {infoTxt, dialogType, yesTitle, onYesAction, noTitle, onNoAction});
}

void ShowLoadingTips(float autoCloseTime) { OpenWindow(WindowId::LOADING_TIP, {autoCloseTime}); }

void CloseLoadingTips() { Message::Send(MsgType::CLOSE_LOADING_TIP); }

void GuideWindowBtn(const Ref<Tracked>& hintBtn, std::string_view hintTxt, bool isPlayHandAni,
                    bool isOnlyHand) {
  OpenWindow(WindowId::HINT_GUIDE, {hintBtn, hintTxt, isPlayHandAni, isOnlyHand});
}

void AnalyticeOpenWin(const std::string& id) { FrameworkWiring::Get().onPageShow(id); }

}  // namespace quib::WinTool
