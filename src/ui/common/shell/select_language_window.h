#pragma once

#include <vector>

#include "framework/window/window_extend.h"
#include "skins/Common/UISelectLanguageFrame.h"

namespace quib {

// Once another language has been confirmed, closing this restarts the game in it.
class SelectLanguageWindow : public SkinnedWindow<UI::Common::UISelectLanguageFrame> {
 public:
  SelectLanguageWindow();
  void Dispose() override;

 private:
  void OnInit() override;
  void Choose(int index);
  void ShowCurrentLanguage();
  void ShowSelection() const;

  int curIndex_ = 0;
  bool isDirty_ = false;
  std::vector<Ref<Button>> itemList_;
};

}  // namespace quib
