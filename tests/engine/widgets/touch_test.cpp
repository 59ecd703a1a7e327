/*
 * Sends touches, taps and wheel turns to a board and checks which widgets answer and in what
 * order. Watch writes a name to the fixture's notes when an event fires, and TakeNotes hands them
 * over and empties the list, so each check sees only what happened since the last. Positions are
 * mostly taken from the widgets' centres at the moment of the touch, so they follow widgets that
 * have moved.
 */
#include "engine/widgets/widget_tweens.h"
#include "engine/widgets/window.h"
#include "tests/engine/widgets/widget_fixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WidgetTouch = WidgetFixture;
using enum TouchPhase;

TEST_F(WidgetTouch, AFingerSlidesBetweenArrowsWhileAnotherJumps) {
  Watch(board->left->onTouchBegin, "left down");
  Watch(board->left->onTouchEnd, "left up");
  Watch(board->left->onClick, "left click");
  Watch(board->right->onRollOver, "onto right");
  Watch(board->right->onTouchEnd, "right up");
  Watch(board->jump->onClick, "jump");

  Send(1, Began, Centre(board->left));
  Send(2, Began, Centre(board->jump));
  Send(1, Moved, Centre(board->right));
  // Still on the same arrow, so "onto right" must not be noted again.
  Send(1, Moved, Centre(board->right) + Vec2{5, 0});
  Send(2, Ended, Centre(board->jump));
  EXPECT_THAT(TakeNotes(), ElementsAre("left down", "onto right", "jump"));

  // Lifted away from both arrows, yet both hear the end: the one where the finger began and the
  // one it slid onto. There is no click, as it did not end on the left arrow.
  Send(1, Ended, {700, 10});
  EXPECT_THAT(TakeNotes(), ElementsAre("left up", "right up"));

  Send(1, Began, Centre(board->left));
  Send(1, Cancelled, Centre(board->left));
  EXPECT_THAT(TakeNotes(), ElementsAre("left down", "left up"));
}

TEST_F(WidgetTouch, GreyedTakesTapsButDisabledAndHiddenDoNot) {
  Watch(board->jump->onClick, "jump");
  const auto taps = [&] {
    Tap(Centre(board->jump));
    return !TakeNotes().empty();
  };
  // Greying alone does not stop touches; SetEnabled(false) does.
  board->jump->greyed = true;
  EXPECT_TRUE(taps());
  board->jump->SetEnabled(false);
  EXPECT_FALSE(taps());
  board->jump->SetEnabled(true);
  board->corner->visible = false;
  EXPECT_FALSE(taps());
  // The corner's visibility governs the button only while it is on the board. Under the root it
  // can be tapped, and back on the board it is hidden again.
  stage.Root().AddChild(*board->jump);
  EXPECT_TRUE(taps());
  board->AddChild(*board->jump);
  EXPECT_FALSE(taps());
  board->corner->visible = true;
  board->corner->scale = {0.5f, 0.5f};
  EXPECT_TRUE(taps());
}

TEST_F(WidgetTouch, TogglesAndSlidersReportWhatAFingerChanges) {
  Watch(board->toggle->onChanged, "toggled");
  // A change made by code is not reported: the one note below is from the tap.
  board->toggle->SetSelected(true);
  Tap(Centre(board->toggle));
  EXPECT_FALSE(board->toggle->Selected());
  EXPECT_THAT(TakeNotes(), ElementsAre("toggled"));

  Send(1, Began, Centre(board->slide));
  EXPECT_FLOAT_EQ(board->slide->GetValue(), 2.5f);
  EXPECT_EQ(Centre(board->slide->FindChild("_knob")), Centre(board->slide));
  // Far past the end of the slider, where the value stops at 5, twice what its middle gave.
  Send(1, Moved, {1270, 700});
  EXPECT_FLOAT_EQ(board->slide->GetValue(), 5);
}

TEST_F(WidgetTouch, DraggingScrollsAListInsteadOfClickingItsItem) {
  List& list = *board->list;
  list.SetItemCount(6);
  for (int i = 0; i < 6; ++i) Watch(list.ChildAt(i).onClick, std::to_string(i));
  Tap({70, 350});  // Item 3, but clipped away.
  Tap({70, 250});
  EXPECT_THAT(TakeNotes(), ElementsAre("2"));

  Send(1, Began, {70, 250});
  // From 250 to 140 the finger travels 110 units, and the list follows by the same amount.
  for (const float y : {220.0f, 180.0f, 140.0f}) Send(1, Moved, {70, y});
  EXPECT_FLOAT_EQ(list.ScrollPosition().y, 110);
  Send(1, Ended, {70, 140});
  game.Run(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  // The list glides on after release and stops at its end. Having moved 300 units, the same point
  // now hits item 5 instead of item 2, so an item takes 100.
  EXPECT_NEAR(list.ScrollPosition().y, 300, 0.5f);
  Tap({70, 250});
  EXPECT_THAT(TakeNotes(), ElementsAre("5"));

  Singleton<Input>().PostWheel({70, 100}, 10);
  game.RunFrames(1);
  EXPECT_EQ(list.ScrollPosition().y, 0);
}

TEST_F(WidgetTouch, AHandlerMayDisposeOfEverythingWithWorkPending) {
  Send(2, Began, Centre(board->left));
  board->hop->Play(Note("hopped"));
  TweenAlpha(*board->tile, 0, 0.5f).OnComplete(Note("faded"));
  // The board owns this call, so it must end with the board even though the note inside could
  // still be written.
  stage.timers.Add(0.5f, 0, {board.Get(), [note = Note("tick")] { note(); }});
  board->jump->onClick.Add({&game, [this] { board->Dispose(); }});
  Watch(board->onClick, "bubbled");
  // Taken now, because the board can no longer be asked for it after the tap.
  const Ref<Controller> state = board->state;

  Tap(Centre(board->jump));
  Send(2, Moved, {300, 600});
  Send(2, Ended, {300, 600});
  // Outlasts the fade and the first tick, both due at half a second, so a leftover would be noted.
  game.Run(2);

  EXPECT_FALSE(board);
  EXPECT_FALSE(state);
  EXPECT_THAT(notes, IsEmpty());
}

class Dialog : public Window {
 public:
  explicit Dialog(bool isModal) { modal = isModal; }

  Ref<Button> button;
  int inits = 0;

 protected:
  // Runs at the first Show only: a window hidden and shown again keeps its button, and inits stays
  // at 1.
  void OnInit() override {
    ++inits;
    button = UiPackages().Create("Common", "BtnGreen").As<Button>();
    SetContentPane(button);
    CentreInParent();
  }
};

TEST_F(WidgetTouch, OnlyWhatIsInFrontOfTheForemostModalWindowTakesTouches) {
  auto& toast = NewWidget<Dialog>(false);
  auto& lower = NewWidget<Dialog>(true);
  auto& upper = NewWidget<Dialog>(true);
  // Puts the toast in front of the modal windows, so they do not block it although it is not modal
  // itself.
  toast.SetSortingOrder(999);
  for (Dialog* window : {&toast, &lower, &upper}) window->Show();
  toast.SetPosition({600, 0});
  lower.SetPosition({600, 500});
  Watch(toast.onClick, "toast");
  Watch(lower.onClick, "lower");
  Watch(upper.onClick, "upper");
  Watch(board->jump->onClick, "board");
  const auto tapAll = [&] {
    for (const Vec2 point : {Centre(toast), Centre(lower), Centre(upper), Centre(board->jump)}) {
      Tap(point);
    }
    return TakeNotes();
  };

  EXPECT_THAT(tapAll(), ElementsAre("toast", "upper"));
  // Now the lower window is foremost and blocks the upper one. Hiding it hands the touches back to
  // upper.
  lower.BringToFront();
  EXPECT_THAT(tapAll(), ElementsAre("toast", "lower"));
  lower.Hide();
  EXPECT_THAT(tapAll(), ElementsAre("toast", "upper"));
  upper.Hide();
  EXPECT_THAT(tapAll(), ElementsAre("toast", "board"));
  EXPECT_EQ(stage.TopWindow(), &toast);

  lower.Show();
  EXPECT_EQ(lower.inits, 1);
  lower.Dispose();
  // With upper hidden and lower disposed of, no modal window is showing, so the layer must have
  // left the stage.
  EXPECT_FALSE(stage.ModalLayer().OnStage());
}

}  // namespace
}  // namespace engine
