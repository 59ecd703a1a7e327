/*
 * Plays at random for a length of unscaled time and fails if the game gets into a state that no
 * play should reach. RunMonkey alternates one act of Monkey, which sends taps, touches and keys,
 * with one look by Watch. Both find buttons through Targets, so what Watch counts as within reach
 * is what Monkey can aim at.
 */
#include "tools/playtest/monkey.h"

#include <fmt/format.h>

#include <array>

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/stage.h"
#include "framework/window/window_extend.h"
#include "outside/local/house_ads.h"
#include "tools/playtest/player.h"
#include "tools/playtest/playtest.h"

namespace playtest {
namespace {

using namespace quib;

void CollectTargets(const Panel& panel, std::vector<Vec2>& targets) {
  // A hidden widget is passed over with all that it contains. A panel with a click handler can be
  // a target itself, and its children are searched even when it is out of reach.
  for (const Widget* child : panel.Children()) {
    if (!child->Showing()) continue;
    const bool live = dynamic_cast<const Button*>(child) || !child->onClick.Empty();
    if (live && IsWithinReach(*child)) targets.push_back(CentreOf(*child));
    if (const auto* inner = dynamic_cast<const Panel*>(child)) CollectTargets(*inner, targets);
  }
}

std::vector<Vec2> Targets() {
  // While an ad's card is up, its close button is the only target.
  if (const auto* card = Singleton<outside::HouseAds>().Card())
    return {card->CloseButton().Centre()};
  std::vector<Vec2> targets;
  CollectTargets(Singleton<Stage>().Root(), targets);
  return targets;
}

// What no play may bring about, whatever the player does.
class Watch {
 public:
  void Look() {
    const Value state = GameState();
    const double now = Time().unscaledNow;
    // A glance now and then is enough, and a tree of many windows is slow to search.
    if (now - buttonSeenAt_ > kGlance && !Targets().empty()) buttonSeenAt_ = now;
    // Tested after the search above, so a leap of the clock does not fail by itself: if a button
    // is there now, the time has just been renewed. While none is found, every look searches
    // again.
    if (now - buttonSeenAt_ > kLongestWithoutButtons) {
      throw Failure(fmt::format("no button has been within reach for {} s; the windows are {}",
                                kLongestWithoutButtons, state.At("windows").ToJson()));
    }
    for (const Value::Member& item : state.At("items").Members()) {
      if (item.value.AsInt() < 0) {
        throw Failure(fmt::format("the player has {} of item {}", item.value.AsInt(), item.name));
      }
    }
  }

 private:
  // Far longer than any loading screen or scene that plays by itself; the back presses in between
  // would have brought up a window with buttons.
  static constexpr double kLongestWithoutButtons = 120;
  static constexpr double kGlance = 5;

  double buttonSeenAt_ = Time().unscaledNow;
};

class Monkey {
 public:
  // Its own numbers, so that it takes none from the game.
  explicit Monkey(Playtest& game)
      : game_(game), random_(Engine::Current().Setup().seed + Time().frame) {}

  void Act() {
    // The question whether to quit comes before any habit, since a random tap could answer yes and
    // end the run.
    if (ShownWindow(WindowId::EXIT)) {
      DeclineToQuit();
      return;
    }
    struct Habit {
      int percent;
      void (Monkey::*act)();
    };
    // The percentages must add up to 100, or some draws would find no habit or some habits would
    // lose part of their share.
    static constexpr Habit kHabits[] = {{48, &Monkey::TapButton},  {8, &Monkey::TapButtonTwice},
                                        {6, &Monkey::TapAnywhere}, {3, &Monkey::Drag},
                                        {32, &Monkey::FlipKey},    {2, &Monkey::PressBack},
                                        {1, &Monkey::LeaveAWhile}};
    // The draw runs from 0 to 99 and is lowered by each share until it falls below zero. A draw of
    // 50 becomes 2 after the first habit and -6 after the second, so TapButtonTwice acts.
    int draw = random_.Int(0, 100);
    for (const Habit& habit : kHabits) {
      draw -= habit.percent;
      if (draw >= 0) continue;
      (this->*habit.act)();
      break;
    }
    game_.Wait(random_.Float(kShortestRest, kLongestRest));
  }

 private:
  static constexpr float kShortestRest = 0.05f;
  static constexpr float kLongestRest = 0.5f;

  Vec2 Anywhere() {
    const Vec2 size = Singleton<Screen>().Size();
    return {random_.Float(0, size.x), random_.Float(0, size.y)};
  }

  Vec2 SomeButton() {
    const std::vector<Vec2> targets = Targets();
    // Int leaves out its upper bound, so the size is a valid limit for an index; an empty list is
    // caught first.
    return targets.empty() ? Anywhere() : targets[random_.Int(0, static_cast<int>(targets.size()))];
  }

  void DeclineToQuit() {
    const Ref<Widget> no = FindWidget(WindowId::EXIT, "btnNo");
    if (no && IsWithinReach(*no)) {
      TapAt(game_, CentreOf(*no));
    } else {
      // Something lies over the question, and has to be dealt with first.
      const Vec2 target = SomeButton();
      const Ref<Widget> yes = FindWidget(WindowId::EXIT, "btnYes");
      // The target may be the yes button itself if that is within reach, so the tap is made only
      // while yes is covered. Otherwise this act just waits.
      if (yes && !IsWithinReach(*yes) && IsUp(WindowId::EXIT)) TapAt(game_, target);
    }
    game_.Wait(kShortestRest);
  }

  void TapButton() { TapAt(game_, SomeButton()); }
  void TapAnywhere() { TapAt(game_, Anywhere()); }

  void TapButtonTwice() {
    const Vec2 target = SomeButton();
    TapAt(game_, target);
    // The second tap goes to the same spot, whatever lies there by now. If the first brought up
    // the question whether to quit, that spot could be its yes button, so the tap is left out.
    if (!ShownWindow(WindowId::EXIT)) TapAt(game_, target);
  }

  void Drag() {
    Singleton<Input>().PostTouch({1, TouchPhase::Began, SomeButton()});
    const Vec2 end = Anywhere();
    // The finger moves and lifts at the same point, with a wait before each, so that the game has
    // time to run between the phases.
    for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended}) {
      game_.Wait(kShortestRest);
      Singleton<Input>().PostTouch({1, phase, end});
    }
  }

  // Right comes twice, so that the hero gets somewhere.
  void FlipKey() {
    constexpr std::array kKeys{Key::Left, Key::Right, Key::D, Key::Space, Key::X};
    const Key key = kKeys[random_.Int(0, kKeys.size())];
    // A held key is released and any other is pressed, so keys stay down across later acts and can
    // be held together.
    Singleton<Input>().PostKey(key, !Singleton<Input>().KeyHeld(key));
  }

  void PressBack() {
    Singleton<Input>().PostKey(Key::Escape, true);
    Singleton<Input>().PostKey(Key::Escape, false);
  }

  // From a glance at another window to more than a day.
  void LeaveAWhile() {
    // The longest, 90,000 seconds, is 25 hours, enough to pass a change of day.
    constexpr std::array kSeconds{1.0, 10.0, 600.0, 90'000.0};
    game_.Suspend(kSeconds[random_.Int(0, kSeconds.size())]);
  }

  Playtest& game_;
  // Seeded with the game's seed plus the frame number: a run that reaches the same frame with the
  // same seed draws the same numbers, while a second monkey later in the run draws others.
  Random random_;
};

}  // namespace

void RunMonkey(Playtest& game, double seconds) {
  Monkey monkey(game);
  Watch watch;
  const double end = Time().unscaledNow + seconds;
  // The time is checked only between acts, so the last one may run past the end. With 0 seconds
  // there is no act at all.
  while (Time().unscaledNow < end) {
    if (Engine::Current().QuitRequested()) throw Failure("the game has quit");
    monkey.Act();
    watch.Look();
  }
  // FlipKey may have left keys down. The loss of focus is posted once play is over, and the extra
  // frame lets the game take it in before the script goes on.
  Singleton<Input>().PostFocusLoss();
  game.RunFrame();
}

}  // namespace playtest
