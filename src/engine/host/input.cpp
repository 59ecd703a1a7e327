/*
 * Queues input as it is posted and delivers it in order during the Input phase, either to a captor
 * or to the game's own state and events. Captors are searched from the latest back, and a touch
 * keeps the captor found when it began. Pressed, released and touch flags last one dispatch, while
 * held keys and fingers persist until they are let go.
 */
#include "engine/host/input.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Input::Input() { Engine::Current().Schedule(Phase::Input, {this, &Input::Dispatch}); }

template <class F>
void Input::Post(F delivery) {
  posted_.emplace_back(this, std::move(delivery));
}

void Input::PostTouch(const Touch& touch) {
  Post([this, touch] { HandleTouch(touch); });
}

void Input::PostKey(Key key, bool down) {
  Post([this, key, down] { HandleKey(key, down); });
}

void Input::PostHover(Vec2 position) {
  Post([this, position] {
    // The pointer follows the mouse even over a captured area; only the event is withheld.
    pointer_ = position;
    if (!CaptorAt(position)) onHover(position);
  });
}

void Input::PostWheel(Vec2 position, float notches) {
  Post([this, position, notches] {
    if (const auto captor = CaptorAt(position)) {
      captor->capture.onWheel(position, notches);
    } else {
      onWheel(position, notches);
    }
  });
}

void Input::PostText(std::string text) {
  Post([this, text = std::move(text)] {
    if (const auto captor = CaptorAt(std::nullopt)) captor->capture.onText(text);
  });
}

void Input::PostFocusLoss() {
  Post([this] { LetGo(); });
}

void Input::Capture(Tracked& owner, InputCapture capture) {
  Release(owner);
  // Posted rather than done at once, so input already queued is delivered first.
  if (!capture.area) PostFocusLoss();
  captors_.push_back({owner, std::move(capture)});
}

void Input::Release(const Tracked& owner) {
  // Captors whose owner has been destroyed are swept out here too.
  std::erase_if(captors_,
                [&](const Captor& captor) { return !captor.owner || captor.owner == &owner; });
}

bool Input::IsCapturedAt(Vec2 position) const { return CaptorAt(position).has_value(); }

bool Input::WantsText() const {
  const std::optional<Captor> captor = CaptorAt(std::nullopt);
  return captor && captor->capture.onText;
}

std::optional<Input::Captor> Input::CaptorAt(std::optional<Vec2> position) const {
  // A captor without an area matches anything, while one with an area needs a position inside it,
  // so keys and text pass it by. The result is a copy, which stays valid if a handler captures or
  // releases during its own call.
  const auto found = std::find_if(captors_.rbegin(), captors_.rend(), [&](const Captor& captor) {
    const auto& area = captor.capture.area;
    return captor.owner && (!area || (position && area->Contains(*position)));
  });
  if (found == captors_.rend()) return std::nullopt;
  return *found;
}

void Input::Dispatch() {
  pressed_ = released_ = 0;
  touchBegan_ = touchEnded_ = false;
  // The queue is emptied before it is walked, so whatever a handler posts waits for the next
  // dispatch and cannot disturb this loop.
  for (const Action& delivery : std::exchange(posted_, {})) Guarded(delivery);
}

// A touch stays with whoever it began with.
void Input::HandleTouch(const Touch& touch) {
  const auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& f) { return f.touch.id == touch.id; });
  const bool begins = touch.phase == TouchPhase::Began;
  // Drops a second Began for a finger already down, and any other phase for an unknown one. Past
  // this line `finger` is valid exactly when the touch does not begin.
  if (begins != (finger == fingers_.end())) return;

  const std::optional<Captor> captor = begins ? CaptorAt(touch.position) : finger->captor;
  if (begins) {
    fingers_.push_back({touch, captor});
  } else if (touch.phase == TouchPhase::Moved) {
    finger->touch = touch;
  } else {
    fingers_.erase(finger);
  }
  pointer_ = touch.position;
  if (captor) {
    captor->capture.onTouch(touch);
    return;
  }
  touchBegan_ |= begins;
  touchEnded_ |= touch.phase == TouchPhase::Ended;
  onTouch(touch);
}

void Input::HandleKey(Key key, bool down) {
  // A key the game already holds goes to the game despite the captor, so a key pressed before the
  // capture still gets its release.
  if (const auto captor = CaptorAt(std::nullopt); captor && !KeyHeld(key)) {
    captor->capture.onKey(key, down);
    return;
  }
  if (KeyHeld(key) == down) return;
  // The held bit is known to differ from `down` here, so flipping it is right both ways. A press
  // and release in one dispatch leave the key in both pressed_ and released_.
  held_ ^= Bit(key);
  (down ? pressed_ : released_) |= Bit(key);
  onKey(key, down);
}

void Input::LetGo() {
  // Back is the last Key, and so bounds the loop; a key added after it would not be let go.
  for (unsigned i = 0; i <= static_cast<unsigned>(Key::Back); ++i) {
    const auto key = static_cast<Key>(i);
    if (KeyHeld(key)) Guarded([&] { HandleKey(key, false); });
  }
  // Walks a copy, because HandleTouch erases each cancelled finger from fingers_.
  for (const Finger& finger : std::vector(fingers_)) {
    Guarded([&] { HandleTouch({finger.touch.id, TouchPhase::Cancelled, finger.touch.position}); });
  }
}

}  // namespace engine
