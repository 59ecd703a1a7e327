#pragma once

#include "framework/window/window_extend.h"
#include "skins/Lobby/UIHeroSelectBtn.h"
#include "skins/Lobby/UIHeroSelectFrame.h"

namespace quib {

// The four heroes' cards: the pieces held towards each locked one, the way to more pieces, and the
// choice of the hero that plays. Hero 0 is always there, heroes 1 and 2 come of their pieces, and
// hero 3 is still a mystery. It paints once, when it opens.
class HeroSelectWindow : public SkinnedWindow<UI::Lobby::UIHeroSelectFrame> {
 public:
  static constexpr int kHeroCount = 4;

  HeroSelectWindow();

  // For hero 1 or 2, once enough of its pieces are held: unlocks it. The pieces stay.
  static bool CheckUnlockHero(int index);
  // Selects hero 1 or 2 and brings the player here from where the last piece came.
  static void UnlockHero(int index);

 private:
  void OnInit() override;
  void InitView() const;
  void InitControl();
  UI::Lobby::UIHeroSelectBtn& Card(int hero) const;

  void OnBtn0Click();
  void OnBtn1Click();
  void OnBtnSelect0Click() const { Select(0); }
  void OnBtnSelect1Click() const { Select(1); }
  void OnBtnSelect2Click() const { Select(2); }
  // The mystery hero's card has no select button to bind it to.
  void OnBtnSelect3Click() const { Select(3); }
  void Select(int hero) const;
};

}  // namespace quib
