#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/math.h"

namespace engine {

// Back is the system's back key; Escape is the keyboard's.
enum class Key : std::uint8_t { Left, Right, Up, A, D, W, X, Z, J, P, Space, Escape, Back };

// Either key that backs out of what is in front.
inline bool IsBackKey(Key key) { return key == Key::Escape || key == Key::Back; }

// A cancelled touch ends without having been lifted: it is no click.
enum class TouchPhase : std::uint8_t { Began, Moved, Ended, Cancelled };

struct Touch {
  // The mouse, while its first button is down. Fingers count from 1.
  static constexpr int kMouse = 0;

  int id = kMouse;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // design pixels from the screen's top left corner
};

// Input that an overlay keeps from the game.
struct InputCapture {
  Delegate<const Touch&> onTouch;
  Delegate<Key, bool> onKey;
  // With an area, only the touches that begin in it; without, all touches and keys.
  std::optional<Rect> area;
  Delegate<Vec2, float> onWheel = {};
  // What is typed, for a capture without an area. The game itself takes no text.
  Delegate<std::string_view> onText = {};
};

// Touches and keys: Singleton<Input>(). The window and scripts post them at any time; they are
// handed out in order at the start of the next frame.
class Input : public Tracked {
 public:
  static constexpr const char* kReturn = "\n";
  static constexpr const char* kBackspace = "\b";

  Input();

  void PostTouch(const Touch& touch);
  void PostKey(Key key, bool down);
  // The mouse moved with no button down.
  void PostHover(Vec2 position);
  // In notches; positive is away from the player.
  void PostWheel(Vec2 position, float notches);
  // Typed letters, or one of the two keys above.
  void PostText(std::string text);
  // Releases every key and cancels every touch.
  void PostFocusLoss();
  // A key of the keyboard by its name ("Up", "W", "Escape", "Return"), as the window posts it when
  // pressed or released. False when there is no key of that name; a key the game does not use is
  // posted as nothing.
  bool PostKeyNamed(std::string_view name, bool down);

  // These describe the current frame, and leave out what was captured.
  bool KeyHeld(Key key) const { return (held_ & Bit(key)) != 0; }
  bool KeyPressed(Key key) const { return (pressed_ & Bit(key)) != 0; }
  bool KeyReleased(Key key) const { return (released_ & Bit(key)) != 0; }
  bool TouchBegan() const { return touchBegan_; }
  bool AnyPressed() const { return pressed_ != 0 || touchBegan_; }
  bool TouchEnded() const { return touchEnded_; }
  // Where the latest touch or hover was.
  Vec2 PointerPosition() const { return pointer_; }

  // Lasts until released or until `owner` is destroyed; capturing again replaces it. The latest
  // capture is asked first. One without an area first lets go of all that the game holds.
  void Capture(Tracked& owner, InputCapture capture);
  void Release(const Tracked& owner);
  bool IsCapturedAt(Vec2 position) const;
  bool WantsText() const;

  Event<const Touch&> onTouch;
  // Down or up; a held key does not repeat.
  Event<Key, bool> onKey;
  Event<Vec2> onHover;
  Event<Vec2, float> onWheel;

 private:
  struct Captor {
    Ref<Tracked> owner;
    InputCapture capture;
  };
  struct Finger {
    Touch touch;
    std::optional<Captor> captor;
  };

  static unsigned Bit(Key key) { return 1U << static_cast<unsigned>(key); }
  template <class F>
  void Post(F delivery);
  void Dispatch();
  void HandleTouch(const Touch& touch);
  void HandleKey(Key key, bool down);
  void LetGo();
  // The latest capture that covers the position; for none, that covers everything.
  std::optional<Captor> CaptorAt(std::optional<Vec2> position) const;

  std::vector<Action> posted_;
  std::vector<Captor> captors_;
  std::vector<Finger> fingers_;
  unsigned held_ = 0;
  unsigned pressed_ = 0;
  unsigned released_ = 0;
  bool touchBegan_ = false;
  bool touchEnded_ = false;
  Vec2 pointer_;
};

}  // namespace engine
