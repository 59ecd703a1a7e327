/*
 * Paints the hero cards from the saved unlock flags, the hero tables and the pieces held, and lets
 * an unlocked hero be selected. Buttons on the cards lead to the login reward and wheel windows.
 * Unlocking runs the other way: CheckUnlockHero compares the pieces with the table, and UnlockHero
 * saves the flag, selects the hero, closes the window that gave the last piece and opens the hero
 * window. One hero index addresses card, flag and piece type alike.
 */
#include "ui/lobby/hero_select_window.h"

#include <fmt/format.h>

#include <array>

#include "data/config/cfg_managers.h"
#include "data/config/sounds.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "data/player/login_reward_model.h"
#include "engine/core/log.h"
#include "framework/analytics/analytics_tool.h"
#include "framework/messages/message.h"
#include "framework/window/win_tool.h"

namespace quib {
namespace {

constexpr int kMysteryHero = 3;
constexpr float kFullBar = 100;
constexpr char kFullText[] = "MAx";
constexpr char kUnknown[] = "???";

// The values go straight to the card's btnState controller, so they must match its pages.
enum CardLook { kFree = 0, kFromDailyGifts = 1, kFromTheWheel = 2, kMystery = 3 };

// The order of the array is the hero index. An index outside 0 to 3 makes at() throw; a negative
// one becomes a huge size and throws too.
SavedValue<bool>& UnlockFlag(int hero) {
  LoginRewardModel& saved = LoginRewardModel::inst();
  const std::array flags = {&saved.isHero0Unlocked, &saved.isHero1Unlocked, &saved.isHero2Unlocked,
                            &saved.isHero3Unlocked};
  return *flags.at(static_cast<std::size_t>(hero));
}

// Null, and logged, for a hero that the tables lack: its card shows what it can without.
const GameConfigHeroSelect* HeroConfig(int hero) {
  const GameConfigHeroSelect* config = HeroCfgManager::inst().GetHeroConfig(hero);
  if (!config) LogError(fmt::format("The tables have no hero {}", hero));
  return config;
}

// Hero 3 counts whole heroes of its kind, the others their pieces.
ItemId PiecesOf(int hero) {
  // Tested first, because the sum below holds only for heroes whose piece types follow
  // HERO_PIECE_0 in order: hero 2 gives HERO_PIECE_0 + 2.
  if (hero == kMysteryHero) return ItemType::HERO_3;
  return static_cast<ItemType>(static_cast<int>(ItemType::HERO_PIECE_0) + hero);
}

void PaintBar(UI::Lobby::UIactorBar& bar, int hero, int needed, bool isUnlocked) {
  // Hero 0 is not earned with pieces, so its bar is full whatever is held.
  if (hero == 0) {
    bar.SetValue(kFullBar);
    bar.txt->SetText(kFullText);
    return;
  }
  const int held = CharModel::inst().GetItemCnt(PiecesOf(hero));
  // 15 pieces of 60 give 15 * 100 / 60 = 25. Being unlocked changes only the text; the bar still
  // follows the pieces held.
  bar.SetValue(needed > 0 ? static_cast<float>(held) * kFullBar / static_cast<float>(needed)
                          : kFullBar);
  bar.txt->SetText(isUnlocked ? std::string(kFullText) : fmt::format("{}/{}", held, needed));
}

CardLook LookOf(int hero, bool isUnlocked) {
  // Comes before the unlock test, so hero 3 keeps this look even when its flag is set.
  if (hero == kMysteryHero) return kMystery;
  if (hero == 0 || isUnlocked) return kFree;
  return hero == 1 ? kFromDailyGifts : kFromTheWheel;
}

}  // namespace

HeroSelectWindow::HeroSelectWindow() {
  modal = fadeWhenShow = fadeWhenHide = true;
  fitType = FitScreen::FullScreen;
}

void HeroSelectWindow::OnInit() {
  SkinnedWindow::OnInit();
  // Set before InitView reads the flags, so hero 0 is open and can be selected even on a fresh
  // save.
  LoginRewardModel::inst().isHero0Unlocked.Set(true);
  InitView();
  InitControl();
}

UI::Lobby::UIHeroSelectBtn& HeroSelectWindow::Card(int hero) const {
  const Ref<UI::Lobby::UIHeroSelectBtn> card =
      Ref<Widget>(ui_->list->ChildAt(hero)).As<UI::Lobby::UIHeroSelectBtn>();
  // A child of another type also ends here, since the cast then gives null.
  if (!card) throw MissingObject("hero card " + std::to_string(hero));
  return *card;
}

void HeroSelectWindow::InitView() const {
  const int selected = LoginRewardModel::inst().heroSelectIndex.Get();
  for (int hero = 0; hero < kHeroCount; ++hero) {
    UI::Lobby::UIHeroSelectBtn& card = Card(hero);
    const bool isUnlocked = UnlockFlag(hero).Get();
    card.index->Select(hero);
    card.isSelected->Select(selected == hero ? 1 : 0);
    card.btnState->Select(LookOf(hero, isUnlocked));
    const GameConfigHeroSelect* config = HeroConfig(hero);
    // Hero 3 hides its figures even when the tables have them; a hero without a record shows the
    // same question marks.
    const bool isKnown = config && hero != kMysteryHero;
    const std::string hp = isKnown ? fmt::format("x{}", config->hp) : kUnknown;
    const std::string bullets = isKnown ? fmt::format("x{}", config->bulletCount) : kUnknown;
    card.text_hp->SetText(hp);
    card.text_hp_bg->SetText(hp);
    card.text_bullet->SetText(bullets);
    card.text_bullet_bg->SetText(bullets);
    // Without a record the need is 0, which PaintBar turns into a full bar instead of a division
    // by zero.
    PaintBar(*card.actorBar, hero, config ? config->maxPiecesCount : 0, isUnlocked);
  }
}

void HeroSelectWindow::InitControl() {
  for (int hero = 0; hero < kHeroCount; ++hero) {
    UI::Lobby::UIHeroSelectBtn& card = Card(hero);
    card.collectBtn0->onClick.Add({this, &HeroSelectWindow::OnBtn0Click});
    card.collectBtn1->onClick.Add({this, &HeroSelectWindow::OnBtn1Click});
  }
  // Only cards 0 to 2 get a select handler, so hero 3 cannot be chosen here.
  Card(0).selectBtn->onClick.Add({this, &HeroSelectWindow::OnBtnSelect0Click});
  Card(1).selectBtn->onClick.Add({this, &HeroSelectWindow::OnBtnSelect1Click});
  Card(2).selectBtn->onClick.Add({this, &HeroSelectWindow::OnBtnSelect2Click});
  ui_->btnClose->onClick.Add({this, &HeroSelectWindow::Close});
}

void HeroSelectWindow::OnBtn0Click() {
  Close();
  WinTool::OpenWindow(WindowId::LOGIN_REWARD);
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
}

void HeroSelectWindow::OnBtn1Click() {
  Close();
  WinTool::OpenWindow(WindowId::BET);
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::HIDE_LOBBY);
}

void HeroSelectWindow::Select(int hero) const {
  // A tap on a locked hero changes neither the marks nor the saved choice.
  if (!UnlockFlag(hero).Get()) return;
  for (int other = 0; other < kHeroCount; ++other) {
    // Every card is set, which clears the old mark along with setting the new one.
    Card(other).isSelected->Select(other == hero ? 1 : 0);
  }
  LoginRewardModel::inst().heroSelectIndex.Set(hero);
}

bool HeroSelectWindow::CheckUnlockHero(int index) {
  // Only heroes 1 and 2 are unlocked by pieces. One already unlocked gives false, so repeated
  // checks do not unlock or announce it again.
  if ((index != 1 && index != 2) || UnlockFlag(index).Get()) return false;
  const GameConfigHeroSelect* config = HeroConfig(index);
  // The pieces are compared and not taken, so the count held stays as it was.
  if (!config || CharModel::inst().GetItemCnt(PiecesOf(index)) < config->maxPiecesCount) {
    return false;
  }
  UnlockHero(index);
  return true;
}

void HeroSelectWindow::UnlockHero(int index) {
  AchievementManager::CheckAchievement(AchievementType::unlockHero);
  PlaySound(SOUNDID::SOUND_UPGRADE);
  // Hero 3 gets its flag and nothing more: it is not selected, and no window is closed or opened.
  if (index == kMysteryHero) {
    AnalyticsTool::EventBuild(AnalyticsDefine::HERO3_UNLOCK);
    UnlockFlag(index).Set(true);
    return;
  }
  if (index != 1 && index != 2) return;
  const bool isDailyGift = index == 1;
  AnalyticsTool::EventBuild(isDailyGift ? AnalyticsDefine::HERO1_UNLOCK
                                        : AnalyticsDefine::HERO2_UNLOCK);
  // Flag and selection are saved before the hero window opens below, because InitView reads both
  // to paint the cards.
  UnlockFlag(index).Set(true);
  LoginRewardModel::inst().heroSelectIndex.Set(index);
  // From the window that gave the last piece, to the new hero's card. Either window hid the
  // lobby's bar and would have shown it again on its own close.
  WinTool::CloseWindow(isDailyGift ? WindowId::LOGIN_REWARD : WindowId::BET);
  WinTool::OpenWindow(WindowId::HERO_SELECT);
  Message::Send(MsgType::GAME_UI_ACTION, MsgSubType::SHOW_LOBBY);
}

}  // namespace quib
