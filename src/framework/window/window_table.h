// What the application's table of windows is written with:
//
//   WinTool::InitWindowPackage(&UI::Common::CommonBinder::BindAll, "Common", {
//       Row<SettingWindow>(WindowId::SETTING, WindowKind::Popup),
//   });
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "framework/window/window_extend.h"
#include "framework/window/window_info.h"

namespace quib {

enum class WindowKind : std::uint8_t {
  Screen,   // one at a time, in place of the screen before it
  Popup,    // one instance, over the screen
  Several,  // any number of instances, over the screen
};

// A window that takes arguments has a constructor from `const Arguments&`.
template <class W>
WindowExtend& NewWindow(const Arguments& values) {
  if constexpr (std::is_constructible_v<W, const Arguments&>) {
    if constexpr (std::is_default_constructible_v<W>) {
      if (values.Empty()) return NewWidget<W>();
    }
    return NewWidget<W>(values);
  } else {
    if (!values.Empty()) throw PayloadError("argument of " + std::string(TypeName<W>()));
    return NewWidget<W>();
  }
}

template <class W>
WindowInfo Row(WindowId windowId, WindowKind kind) {
  return {.windowId = windowId,
          .windowType = TypeName<W>(),
          .create = &NewWindow<W>,
          .multiOpen = kind == WindowKind::Several,
          .canOverlay = kind != WindowKind::Screen};
}

namespace WinTool {

// Binds the package's skin classes, then registers its windows.
void InitWindowPackage(void (*bindAll)(), const std::string& packageName,
                       const std::vector<WindowInfo>& windowList);

}  // namespace WinTool
}  // namespace quib
