/*
 * Plays a chain in which each step starts the next: the gem swells and shrinks back, flies to its
 * target, and the counter plays "reward" and then "addNum". The `finish` action travels down the
 * whole chain; at its end it refreshes the count, runs onCounted and closes the window after a
 * pause.
 */
#include "ui/common/gem_flight.h"

#include "engine/widgets/label.h"
#include "engine/widgets/transition.h"
#include "engine/widgets/widget_tweens.h"
#include "framework/window/window_extend.h"
#include "ui/common/item_display.h"

namespace quib {
namespace {

constexpr float kSwellScale = 1.2f;
constexpr float kSwellSeconds = 0.12f;
constexpr float kFlightSeconds = 0.33f;
constexpr float kLingerSeconds = 0.5f;

Ref<Label> AddedText(const Panel& counter) { return counter.FindChild("txtCntAddEff").As<Label>(); }

void CountIn(const Ref<Panel>& counter, const Action& then) {
  const auto showAdded = [counter, then] {
    AddedText(*counter)->visible = true;
    counter->FindTransition("addNum")->Play(then);
  };
  counter->FindTransition("reward")->Play({counter.Get(), showAdded});
}

void Fly(const GemFlight& flight, const Action& then) {
  Widget& gem = *flight.gem;
  // The position is captured before the tween moves the gem, so that `arrive` can put it back,
  // hidden, where it began.
  const auto arrive = [flight, then, start = gem.Position()] {
    flight.gem->visible = false;
    flight.gem->SetPosition(start);
    CountIn(flight.counter, then);
  };
  TweenSize(gem, flight.target->Size(), kFlightSeconds);
  TweenPosition(gem, flight.target->Position(), kFlightSeconds).OnComplete({&gem, arrive});
}

}  // namespace

void GemFlight::PlayAndClose(WindowExtend& window, const Action& onCounted) const {
  gem->visible = counter->visible = true;
  AddedText(*counter)->SetText("+" + std::to_string(amount));
  AddedText(*counter)->visible = false;

  // The counter is captured by value because the GemFlight may be a temporary that is gone long
  // before the animation ends.
  const Action finish{&window, [&window, counter = counter, onCounted] {
                        ShowHeld(*counter->FindChild("txtCnt").As<Label>(), ItemType::GEM);
                        onCounted();
                        window.CloseAfterTime(kLingerSeconds);
                      }};
  // Two ping-pong loops go up to 1.2 and back, so the gem has its first scale again after 0.24
  // seconds, when the flight begins.
  TweenScale(*gem, {kSwellScale, kSwellScale}, kSwellSeconds)
      .SetLoops(2, TweenLoop::PingPong)
      .OnComplete({gem.Get(), [flight = *this, finish] { Fly(flight, finish); }});
}

}  // namespace quib
