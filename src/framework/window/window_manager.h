// The table of windows and their live instances. Game code goes through WinTool where it can.
#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/window/window_info.h"

namespace quib::WindowManager {

// An id's first registration stays.
void Register(const WindowInfo& info);
const WindowInfo* GetWindowInfo(WindowId windowId);
const WindowInfo* GetWindowInfo(std::string_view windowType);

// Instances come in the order they were made; hidden ones count.
Ref<WindowExtend> GetWindow(const std::string& uuid);
Ref<WindowExtend> GetWindow(WindowId windowId);
std::vector<std::string> GetWindows(WindowId windowId);
int GetWindowsCount(WindowId windowId);

// The states of a single-instance window; for a multi-open one all are false. It is opened from its
// first OnShown until it is gone, and so also while it is closing or hidden.
bool IsOpening(WindowId windowId);
bool IsOpened(WindowId windowId);
bool IsClosing(WindowId windowId);

// Both return the instance's uuid, or an empty text when the id is unknown, opening or closing. A
// single-instance window that is showing stays as it is. Only the first form lets a full-screen
// window replace the current one.
std::string Open(WindowId windowId, const Arguments& values = {});
std::string Open(WindowId windowId, const Action& onOpened, const Arguments& values);

// A single-instance window that is opening or closing is left alone.
void Close(const std::string& uuid, bool onlyHideWhenClose = false);
void Close(WindowId windowId, bool onlyHideWhenClose = false);
void CloseAllWindow();
void CloseAllWindowWithout(const std::vector<WindowId>& kept);

}  // namespace quib::WindowManager
