/*
 * Opens, stacks, hides and closes windows through a small table that assigns test windows to ids,
 * and checks the order of announcements, the fading, the shielding of what lies behind, and
 * toasts. Taps are posted as real touches at the places of two buttons, so a window answers only
 * if input truly reaches it. Buttons, reopened windows and message listeners write notes into one
 * shared list, which is emptied whenever it is taken. Fades need time to pass, so most steps are
 * followed by running the engine.
 */
#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/widgets/packages.h"
#include "engine/widgets/stage.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/return_key_control.h"
#include "framework/window/text_tool.h"
#include "framework/window/tips_manager.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "framework/window/window_manager.h"
#include "framework/window/window_table.h"
#include "framework/wiring.h"
#include "skins/Sampler/SamplerBinder.h"
#include "skins/Sampler/UIBoard.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using enum WindowId;
using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own, so that the singleton list belongs to these tests and is not shared with
// another vector of strings.
struct Notes : std::vector<std::string> {};
void Note(std::string what) { Singleton<Notes>().push_back(std::move(what)); }
std::vector<std::string> TakeNotes() { return std::exchange(Singleton<Notes>(), {}); }

// The left button leaves a note naming the window that was hit, and the right one closes it.
struct Page : SkinnedWindow<UI::Sampler::UIBoard> {
  Page() { fitType = FitScreen::FullScreen; }
  void OnInit() override {
    SkinnedWindow::OnInit();
    ui_->left->onClick.Add({this, [this] { Note("tap " + EnumName(windowId())); }});
    ui_->right->onClick.Add({this, &Page::Close});
  }
};

struct Popup : Page {
  explicit Popup(const Arguments& values) {
    modal = fadeWhenShow = fadeWhenHide = true;
    // The fallback is for a missing argument; one of the wrong type throws, and opening fails from
    // within the constructor.
    modalAlpha = values.GetOr(0, kDefaultModalAlpha);
  }
  // Runs when an existing window is opened again, and expects a text in the place where the
  // constructor takes the alpha.
  void ReShow(const Arguments& values) override {
    Note("again with " + values.Get<std::string>(0));
    Page::ReShow(values);
  }
};

// Fails after the window has been constructed, which is later than an argument error.
struct Broken : Page {
  void OnInit() override { throw std::runtime_error("broken"); }
};

// Reports itself ready once it is shown. Instead of playing its exit, it keeps the action that
// begins it, so a test can see whether its turn has come and decides when it leaves.
struct Tip : Page, Toast {
  explicit Tip(const Arguments& values) : text(values.Get<std::string>(1)) {}
  void OnShown() override {
    Page::OnShown();
    TipsManager::GetSingleton().Ready(*this);
  }
  void PlayHide(Action begin, Action /*complete*/) override { leave = std::move(begin); }
  std::string text;
  Action leave;
};

class Windows : public testing::Test {
 protected:
  Windows() {
    // STORY has no row here, which a test below relies on.
    WinTool::InitWindowPackage(
        &UI::Sampler::SamplerBinder::BindAll, "Sampler",
        {Row<Page>(HOME, WindowKind::Screen), Row<Page>(LOBBY, WindowKind::Screen),
         Row<Page>(EXIT, WindowKind::Popup), Row<Popup>(PAUSE, WindowKind::Popup),
         Row<Popup>(DIALOG, WindowKind::Several), Row<Broken>(BET, WindowKind::Popup),
         Row<Tip>(TIPS, WindowKind::Several), Row<Page>(FINDING_STAR, WindowKind::Popup),
         Row<Page>(REVIVE, WindowKind::Popup)});
  }

  static void WatchAnnouncements() {
    FrameworkWiring::Get().onPageShow.Add([](const std::string& id) { Note("Page_Show " + id); });
    Message::AddListener(MsgType::OPEN_UI, Unowned([](const MsgWindowsChange& change) {
                           // The window must already be registered when its opening is announced,
                           // so that a listener can look it up.
                           EXPECT_TRUE(WindowManager::IsOpening(change.windowId));
                           Note("open " + EnumName(change.windowId));
                         }));
    Message::AddListener(MsgType::CLOSE_UI, Unowned([](const MsgWindowsChange& change) {
                           Note("close " + EnumName(change.windowId));
                         }));
  }

  void Tap(Vec2 position) {
    // Press and release are posted in separate frames, so each is handled on its own.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Singleton<Input>().PostTouch({1, phase, position});
      game.RunFrames(1);
    }
  }
  void TapLeft() { Tap({100, 620}); }
  void TapClose() { Tap({300, 620}); }
  // Runs a little past the fade's length, so that rounding of frame times does not leave it
  // unfinished.
  void Fade() { game.Run(WindowExtend::FADE_DURATION + 0.05f); }
  float ModalAlpha() const { return stage.ModalLayer().GetColor().a; }

  TestEngine game;
  Stage& stage = Singleton<Stage>();
};

TEST_F(Windows, AScreenReplacesTheOneBeforeItAndLeavesPopupsAlone) {
  WinTool::OpenWindow(HOME);
  WinTool::OpenWindow(EXIT);
  const Ref<WindowExtend> home = WindowManager::GetWindow(HOME);
  WatchAnnouncements();
  WinTool::OpenWindow(LOBBY);
  // The new screen closes the old one before it announces itself, and the popup EXIT is not
  // touched.
  EXPECT_THAT(TakeNotes(), ElementsAre("Page_Show LOBBY", "close HOME", "open LOBBY"));
  EXPECT_FALSE(home);
  // Opening the screen that is already there replaces it with a new one, too.
  WinTool::OpenWindow(LOBBY);
  EXPECT_THAT(TakeNotes(), ElementsAre("Page_Show LOBBY", "close LOBBY", "open LOBBY"));
  WinTool::OpenWindow(EXIT);
  WinTool::OpenWindow(STORY);
  WindowManager::CloseAllWindowWithout({EXIT});
  // EXIT was still open and STORY has no row, so both give just the page announcement. Of the open
  // windows, the lobby is the one not on the list to spare.
  EXPECT_THAT(TakeNotes(), ElementsAre("Page_Show EXIT", "Page_Show STORY", "close LOBBY"));
}

TEST_F(Windows, StackedModalWindowsFadeAndShieldWhatIsBehindThem) {
  WinTool::OpenWindow(HOME);
  WinTool::OpenWindow(PAUSE, {0.3f});
  game.Run(0.1f);
  // Mid-fade, the tap reaches neither the popup nor the screen behind it.
  TapLeft();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Fade();
  WinTool::OpenWindow(DIALOG, {0.8f});
  Fade();
  EXPECT_EQ(ModalAlpha(), 0.8f);
  // DIALOG is of the kind that may be open several times: it counts as opened, but IsShowing does
  // not report it.
  EXPECT_FALSE(WinTool::IsShowing(DIALOG));
  EXPECT_TRUE(WinTool::HasWindowOpened(DIALOG));

  for (const char* top : {"tap DIALOG", "tap PAUSE", "tap HOME"}) {
    TapLeft();
    TapClose();
    // This tap comes while the closed window is still fading out and must not fall through to the
    // one below, so each round leaves a single note.
    TapLeft();
    EXPECT_THAT(TakeNotes(), ElementsAre(top));
    Fade();
    // Closing DIALOG brings back the 0.3 of PAUSE, and once PAUSE has gone the stage's own alpha
    // is restored.
    EXPECT_EQ(ModalAlpha(), WinTool::IsShowing(PAUSE) ? 0.3f : stage.modalColor.a);
  }
  EXPECT_THAT(stage.Windows(), IsEmpty());
}

TEST_F(Windows, AFadingWindowRefusesToOpenOrCloseAgain) {
  const std::string uuid = WindowManager::Open(PAUSE);
  // While the window fades in, opening it again gives an empty id and the request to close is
  // ignored.
  EXPECT_EQ(WindowManager::Open(PAUSE), "");
  WinTool::CloseWindow(PAUSE);
  Fade();
  // With the fade over, opening gives the id of the same window, which shows that the close was
  // not merely delayed.
  EXPECT_EQ(WindowManager::Open(PAUSE), uuid);
  WindowManager::GetWindow(uuid)->CloseAfterTime(1);
  // The second call does not postpone the first: at 1.1 seconds the window is already closing.
  WindowManager::GetWindow(uuid)->CloseAfterTime(2);
  game.Run(1.1f);
  EXPECT_TRUE(WindowManager::IsClosing(PAUSE));
  EXPECT_EQ(WindowManager::Open(PAUSE), "");
  Fade();
  EXPECT_THAT(WindowManager::Open(PAUSE), testing::AllOf(testing::SizeIs(32), testing::Ne(uuid)));
  // The 2 seconds asked for above run out in this stretch, and the new window must not be closed
  // by them.
  game.Run(1);
  EXPECT_TRUE(WinTool::IsShowing(PAUSE)) << "the first window's timer went with it";
}

TEST_F(Windows, AHiddenWindowComesBackUnannouncedAndCanStillBeClosed) {
  const std::string uuid = WindowManager::Open(PAUSE);
  const auto hide = [&] {
    Fade();
    // With true the window is hidden and kept, so its id is still valid when it is opened again.
    WindowManager::Close(PAUSE, true);
    Fade();
  };
  hide();
  EXPECT_THAT(stage.Windows(), IsEmpty());
  WatchAnnouncements();
  EXPECT_EQ(WindowManager::Open(PAUSE, {"news"}), uuid);
  Fade();
  TapLeft();
  hide();
  // Neither the return nor the hiding sends an open or close message; the text argument reached
  // ReShow.
  EXPECT_THAT(TakeNotes(), ElementsAre("again with news", "tap PAUSE"));

  // An unknown id is ignored.
  WindowManager::Close("no such window");
  // A hidden window closes without a fade, so it is gone at once.
  WinTool::CloseWindow(PAUSE);
  EXPECT_FALSE(WinTool::HasWindowOpened(PAUSE));
  EXPECT_NE(WindowManager::Open(PAUSE), "");
}

TEST_F(Windows, AFailedOpenLeavesNothingBehind) {
  // The three failures are an argument of the wrong type, an argument to a window that takes none,
  // and an exception while the window sets itself up.
  EXPECT_THROW(WinTool::OpenWindow(PAUSE, {"no alpha"}), PayloadError);
  EXPECT_THROW(WinTool::OpenWindow(HOME, {1}), PayloadError);
  EXPECT_THROW(WinTool::OpenWindow(BET), std::runtime_error);
  EXPECT_FALSE(WindowManager::IsOpening(BET));
  EXPECT_THAT(stage.Windows(), IsEmpty());
}

TEST_F(Windows, TheLevelsWindowsThatShowLobbyPartsBringItsPackage) {
  for (const WindowId id : {FINDING_STAR, REVIVE}) {
    ASSERT_FALSE(UiPackages().IsLoaded("Lobby"));
    WinTool::OpenWindow(id);
    EXPECT_TRUE(UiPackages().IsLoaded("Lobby")) << EnumName(id);
    WinTool::CloseWindow(id);
    // Closing the window leaves the package loaded, so it is removed here to let the next round
    // begin without it.
    UITool::RemovePackage("Lobby");
  }
}

TEST_F(Windows, AFullScreenWindowIsNeverTallerThanSixteenToNine) {
  // At a width of 1280 the limit is 1280 * 16 / 9, about 2275.6. A screen 2560 high leaves 284.4
  // over, and half of it, 142.2, goes above the window. At 2000 the window fills the screen.
  for (const auto& [height, box] : {std::pair{2560, Rect{0, 1280 - 1280 * 8 / 9.0f, 1280, 2275.6f}},
                                    std::pair{2000, Rect{0, 0, 1280, 2000}}}) {
    Singleton<Screen>().Resize(1280, height);
    game.RunFrames(1);
    WinTool::OpenWindow(HOME);
    const Rect actual = WindowManager::GetWindow(HOME)->Box();
    EXPECT_NEAR(actual.y, box.y, 1);
    EXPECT_NEAR(actual.height, box.height, 1);
  }
}

TEST_F(Windows, ToastsOpenOneAFrameAndLeaveInTurn) {
  // Wraps each text in brackets, so the check at the end also proves that toasts are translated.
  stage.translate = [](const std::string& key) { return "<" + key + ">"; };
  for (int i = 0; i < 14; ++i) WinTool::ShowTips(std::to_string(i), 1);
  game.RunFrames(3);
  EXPECT_EQ(WindowManager::GetWindowsCount(TIPS), 3);
  // At one a frame there was time for all 14, yet 12 are open; the last two are held back.
  game.RunFrames(20);
  EXPECT_EQ(WindowManager::GetWindowsCount(TIPS), 12) << "one leaving and eleven waiting";

  // Counts from the oldest toast that is still open.
  const auto tip = [](int i) {
    return WindowManager::GetWindow(WindowManager::GetWindows(TIPS).at(i)).As<Tip>();
  };
  // The second toast gets no signal to leave until the first has begun to.
  EXPECT_FALSE(tip(1)->leave);
  tip(0)->leave();
  game.RunFrames(1);
  EXPECT_TRUE(tip(1)->leave);

  WinTool::CloseWindow(TIPS);
  game.RunFrames(2);
  // Toasts 0 to 11 were closed together, so the oldest one now open is number 12, and it may leave
  // at once.
  EXPECT_EQ(tip(0)->text, "<12>");
  EXPECT_TRUE(tip(0)->leave) << "toasts closed out of turn hold nobody up";
}

TEST_F(Windows, TheBackKeyAsksAndThenQuits) {
  Object::Create("keys").Add<ReturnKeyControl>();
  // The first press opens EXIT, and the second, with EXIT showing, asks the game to quit.
  for (const bool quits : {false, true}) {
    Singleton<Input>().PostKey(Key::Escape, true);
    Singleton<Input>().PostKey(Key::Escape, false);
    game.RunFrames(2);
    EXPECT_TRUE(WinTool::IsShowing(EXIT));
    EXPECT_EQ(game->QuitRequested(), quits);
  }
}

TEST_F(Windows, APackageKeepsTheRestartFlagOfItsFirstLoad) {
  // The order matters: with true the package is unloaded at the end, so the second round makes a
  // first load again. The other way round, the package and its flag would still be there.
  for (const bool dispose : {true, false}) {
    UITool::LoadUIPackage("Sampler", dispose);
    // The opposite flag on a repeated load is ignored, but the callback still runs.
    UITool::LoadUIPackage("Sampler", [] { Note("loaded"); }, !dispose);
    UITool::RemoveAllPackage();
    EXPECT_EQ(UiPackages().IsLoaded("Sampler"), !dispose);
    EXPECT_THAT(TakeNotes(), ElementsAre("loaded"));
  }
  // The opening tag is turned into a line break, and the closing one is dropped.
  EXPECT_EQ(MyUBBParser().Parse("a[br]b[/br]"), "a<br>b");
}

}  // namespace
}  // namespace quib
