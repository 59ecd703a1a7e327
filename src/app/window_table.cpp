#include "app/window_table.h"

#include "app/startup/preload_window.h"
#include "engine/core/engine.h"
#include "framework/window/window_table.h"
#include "skins/Common/CommonBinder.h"
#include "skins/Game/GameBinder.h"
#include "skins/Home/HomeBinder.h"
#include "skins/Lobby/LobbyBinder.h"
#include "skins/Preload/PreloadBinder.h"
#include "skins/Story/StoryBinder.h"
#include "skins/TransSrc/TransSrcBinder.h"
#include "ui/level/story_window.h"
#include "ui/lobby/home_window.h"

namespace quib::WinTool {
namespace {

struct Registration {
  bool done = false;
};

std::vector<WindowInfo> CommonWindows() { return {}; }

std::vector<WindowInfo> LobbyWindows() { return {}; }

std::vector<WindowInfo> GameWindows() { return {}; }

}  // namespace

void RegisterWindows() {
  if (std::exchange(Singleton<Registration>().done, true)) return;

  InitWindowPackage(&UI::Preload::PreloadBinder::BindAll, "Preload",
                    {Row<PreloadWindow>(WindowId::PRELOAD, WindowKind::Screen)});
  InitWindowPackage(&UI::Common::CommonBinder::BindAll, "Common", CommonWindows());
  InitWindowPackage(&UI::Home::HomeBinder::BindAll, "Home",
                    {Row<HomeWindow>(WindowId::HOME, WindowKind::Screen)});
  InitWindowPackage(&UI::Lobby::LobbyBinder::BindAll, "Lobby", LobbyWindows());
  InitWindowPackage(&UI::Story::StoryBinder::BindAll, "Story",
                    {Row<StoryWindow>(WindowId::STORY, WindowKind::Screen)});
  InitWindowPackage(&UI::Game::GameBinder::BindAll, "Game", GameWindows());
  InitWindowPackage(&UI::TransSrc::TransSrcBinder::BindAll, "TransSrc", {});
}

}  // namespace quib::WinTool
