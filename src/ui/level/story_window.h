#pragma once

#include "framework/window/window_extend.h"
#include "skins/Story/UIStoryFrame.h"

namespace quib {

// The story before the very first level: three pages of four panels. The panels appear by
// themselves, and the player turns the pages.
class StoryWindow final : public SkinnedWindow<UI::Story::UIStoryFrame> {
 public:
  enum class STORY_PAGE : std::uint8_t { ONE, TWO, THREE };
  enum class STORY_SUB_PAGE : std::uint8_t { ONE, TWO, THREE, FOUR };

  StoryWindow() { fitType = FitScreen::FullScreen; }

 private:
  void OnInit() override;
  void Forward();
  void Backward();
  void ShowPage(STORY_PAGE page, STORY_SUB_PAGE subPage);
  void ArmAutomaticTurn();
  void StartFirstLevel();

  STORY_PAGE pageIndex_ = STORY_PAGE::ONE;
  STORY_SUB_PAGE subPageIndex_ = STORY_SUB_PAGE::ONE;
};

}  // namespace quib
