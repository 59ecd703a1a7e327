#include "app/window_table.h"

#include "engine/core/engine.h"
#include "framework/window/window_table.h"
#include "skins/Common/CommonBinder.h"
#include "skins/TransSrc/TransSrcBinder.h"

namespace quib::WinTool {
namespace {

struct Registration {
  bool done = false;
};

}  // namespace

// One call a package, in the order Preload, Common, Home, Lobby, Story, Game, TransSrc, and one
// line a window: Row<SettingWindow>(WindowId::SETTING, WindowKind::Popup).
void RegisterWindows() {
  if (std::exchange(Singleton<Registration>().done, true)) return;

  InitWindowPackage(&UI::Common::CommonBinder::BindAll, "Common", {});
  InitWindowPackage(&UI::TransSrc::TransSrcBinder::BindAll, "TransSrc", {});
}

}  // namespace quib::WinTool
