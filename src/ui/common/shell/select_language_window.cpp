/*
 * Offers the languages as buttons and asks before switching. A confirmed choice closes the window
 * with isDirty_ still set, and Dispose then changes the language and loads the first scene again.
 * A refusal clears the flag and selects the current language once more. curIndex_ and the data of
 * each button are both positions in LangList.
 */
#include "ui/common/shell/select_language_window.h"

#include <algorithm>
#include <utility>

#include "data/config/game_config.h"
#include "data/lang/lang_proxy.h"
#include "data/lang/langue_def.h"
#include "engine/scene/scene.h"
#include "framework/window/win_tool.h"
#include "ui/common/common_url.h"

namespace quib {

using LangueCode::LangList;

SelectLanguageWindow::SelectLanguageWindow() { modal = fadeWhenShow = true; }

void SelectLanguageWindow::OnInit() {
  SkinnedWindow::OnInit();
  ui_->btnClose->onClick.Add({this, &SelectLanguageWindow::Close});
  for (int index = 0;; ++index) {
    // Buttons are looked up as lang_0, lang_1 and so on until a name is missing, so their numbers
    // must have no gap. With 10 languages, lang_10 would be hidden and get no listener.
    const auto slot = ui_->FindChild("lang_" + std::to_string(index)).As<Button>();
    if (!slot) break;
    slot->visible = index < std::ssize(LangList);
    if (!slot->visible) continue;
    slot->SetTitle(std::string(LangList[index]));
    slot->SetIcon(CommonUrl(LangList[index]));
    slot->SetSelectedIcon(slot->Icon());
    slot->data = index;
    slot->onChanged.Add({this, [this, index] { Choose(index); }});
    itemList_.push_back(slot);
  }
  ShowCurrentLanguage();
}

void SelectLanguageWindow::Choose(int index) {
  // Compared before curIndex_ is overwritten. Tapping the index that is already selected leaves
  // the flag false and just closes the window.
  isDirty_ = index != curIndex_;
  curIndex_ = index;
  ShowSelection();
  if (!isDirty_) {
    Close();
    return;
  }
  const GameConfigConstant& texts = GameDefine::CONFIG_CONSTANT();
  WinTool::ShowDialog(texts.TXT_LB_Switch_Language_Hint, GameDefine::DialogType::YesNo,
                      texts.TXT_LB_Yes, {this, &SelectLanguageWindow::Close}, texts.TXT_LB_No,
                      {this, &SelectLanguageWindow::ShowCurrentLanguage});
}

void SelectLanguageWindow::ShowCurrentLanguage() {
  isDirty_ = false;
  const auto* current = std::ranges::find(LangList, LangueModel::inst().langueCode);
  // A language code that is not in the list gives the list's size, and then no button is selected.
  curIndex_ = static_cast<int>(current - LangList.begin());
  ShowSelection();
}

void SelectLanguageWindow::ShowSelection() const {
  for (const Ref<Button>& slot : itemList_) {
    slot->SetSelected(std::any_cast<int>(slot->data) == curIndex_);
  }
}

void SelectLanguageWindow::Dispose() {
  SkinnedWindow::Dispose();
  // The flag is cleared as it is read, so a second call would not switch the language and load the
  // scene again.
  if (!std::exchange(isDirty_, false)) return;
  LangueModel::inst().ChangeLangue(LangList.at(curIndex_));
  Singleton<Scene>().Load("Preload");
}

}  // namespace quib
