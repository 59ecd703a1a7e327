// What the scenes "Preload" and "Main" do once they stand.

#include "data/lang/lang_proxy.h"
#include "engine/scene/fields.h"
#include "framework/messages/message.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"

namespace quib {

// Runs again after every change of language.
class PreloadStart final : public Component {
 public:
  void OnFirstFrame() override {
    UITool::RemoveAllPackage();
    UITool::LoadUIPackage(
        "TransSrc", [] { WinTool::OpenWindow(WindowId::PRELOAD); }, true,
        "TransSrc/" + LangueModel::inst().langueCode + "/");
  }
};

class GameStart final : public Component {
 public:
  void OnFirstFrame() override { Message::Send(MsgType::GAME_INITIALIZED); }
};

REGISTER_COMPONENT(PreloadStart);
REGISTER_COMPONENT(GameStart);

}  // namespace quib
