/*
 * Fills a message box from its arguments and holds back the chosen button's action until teardown.
 * A click goes through Choose, which stores the action and closes the window; Dispose then runs
 * it. Message and titles arrive as language keys and are looked up in OnInit.
 */
#include "ui/common/dialogs/dialog_window.h"

#include <utility>

#include "data/lang/lang_proxy.h"

namespace quib {

DialogWindow::DialogWindow(const Arguments& values)
    : infoTxt_(values.Get<std::string>(0)),
      dialogType_(values.Get<GameDefine::DialogType>(1)),
      yesTitle_(values.Get<std::string>(2)),
      onYesAction_(values.Get<Action>(3)),
      noTitle_(values.Get<std::string>(4)),
      onNoAction_(values.Get<Action>(5)) {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void DialogWindow::OnInit() {
  SkinnedWindow::OnInit();
  const LangProxy& lang = LangProxy::inst();
  for (const auto& yes : {ui_->btnYes, ui_->btnYes_2}) {
    yes->onClick.Add({this, &DialogWindow::OnYes});
    yes->SetTitle(lang.getText(yesTitle_));
  }
  ui_->btnNo->onClick.Add({this, &DialogWindow::OnNo});
  ui_->btnNo->SetTitle(lang.getText(noTitle_));
  ShowMessage(lang.getText(infoTxt_));
  ui_->status->Select(EnumName(dialogType_));
}

void DialogWindow::ShowMessage(const std::string& text) {
  ui_->info->SetText(text);
  // Text no taller than the label stays there; taller text hides the label and goes to infoList
  // instead.
  if (ui_->info->TextSize().y <= ui_->info->Size().y) return;
  ui_->info->visible = false;
  ui_->infoList->info->SetText(text);
  ui_->infoList->visible = true;
}

void DialogWindow::Choose(const Action& action) {
  clickAction_ = action;
  Close();
}

void DialogWindow::Dispose() {
  // Moved to a local and cleared first, so a repeated Dispose cannot run the same choice twice.
  const Action chosen = std::exchange(clickAction_, {});
  SkinnedWindow::Dispose();
  chosen();
}

}  // namespace quib
