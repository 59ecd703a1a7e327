#include "framework/window/return_key_control.h"

#include "engine/host/input.h"
#include "engine/scene/fields.h"
#include "framework/window/win_tool.h"

namespace quib {

REGISTER_COMPONENT(ReturnKeyControl);

// The back key works in a pause too.
void ReturnKeyControl::OnCreate() { GetObject().KeepRealClock(); }

void ReturnKeyControl::OnFrame() {
  const Input& input = Singleton<Input>();
  // In a level, Escape is the HUD's: it pauses and continues.
  const bool escapeIsBack = !WinTool::IsShowing(WindowId::GAME);
  if (!input.KeyPressed(Key::Back) && !(escapeIsBack && input.KeyPressed(Key::Escape))) return;
  if (WinTool::IsShowing(WindowId::EXIT)) {
    Engine::Current().RequestQuit();
  } else {
    WinTool::OpenWindow(WindowId::EXIT);
  }
}

}  // namespace quib
