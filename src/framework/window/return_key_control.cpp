#include "framework/window/return_key_control.h"

#include "engine/host/input.h"
#include "engine/scene/fields.h"
#include "framework/window/win_tool.h"

namespace quib {

REGISTER_COMPONENT(ReturnKeyControl);

// The back key works in a pause too.
void ReturnKeyControl::OnCreate() { GetObject().KeepRealClock(); }

void ReturnKeyControl::OnFrame() {
  if (!Singleton<Input>().KeyPressed(Key::Escape)) return;
  if (WinTool::IsShowing(WindowId::EXIT)) {
    Engine::Current().RequestQuit();
  } else {
    WinTool::OpenWindow(WindowId::EXIT);
  }
}

}  // namespace quib
