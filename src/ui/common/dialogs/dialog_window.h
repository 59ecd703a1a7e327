#pragma once

#include <string>

#include "framework/window/window_extend.h"
#include "skins/Common/UIDialogYesNoFrame.h"

namespace quib {

// A message with one or two buttons; see WinTool::ShowDialog. The chosen action runs once the
// dialog has gone.
class DialogWindow : public SkinnedWindow<UI::Common::UIDialogYesNoFrame> {
 public:
  explicit DialogWindow(const Arguments& values);
  void Dispose() override;

 private:
  void OnInit() override;
  void ShowMessage(const std::string& text);
  void OnYes() { Choose(onYesAction_); }
  void OnNo() { Choose(onNoAction_); }
  void Choose(const Action& action);

  std::string infoTxt_;
  GameDefine::DialogType dialogType_;
  std::string yesTitle_;
  Action onYesAction_;
  std::string noTitle_;
  Action onNoAction_;
  Action clickAction_;
};

}  // namespace quib
