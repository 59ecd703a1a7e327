#pragma once

#include <string>
#include <string_view>

#include "framework/defs/window_id.h"
#include "framework/messages/payload.h"

namespace quib {

class WindowExtend;

// One row of the window table.
struct WindowInfo {
  WindowId windowId = WindowId::NONE;
  // Loaded before the window is initialised.
  std::string packageName;
  // The window's class, and how one is made. `create` throws PayloadError for unfit arguments.
  std::string_view windowType;
  WindowExtend& (*create)(const Arguments& values) = nullptr;
  // Several instances may live at once.
  bool multiOpen = false;
  // False for a full-screen window, which replaces the current one.
  bool canOverlay = true;
};

}  // namespace quib
