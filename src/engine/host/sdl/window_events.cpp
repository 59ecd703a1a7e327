/*
 * Turns SDL events into calls on the Input singleton. PostInput sorts events by type: keys go on
 * to PostKeyEvent, while mouse and finger positions are first converted to design pixels using the
 * size that Screen holds. Input::PostKeyNamed makes up a keyboard event and sends it down the same
 * path, so a key pressed by name acts like one on the keyboard. Nothing is kept here between
 * calls.
 */
#include "engine/host/sdl/window_events.h"

#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"

namespace engine {
namespace {

// By place on the keyboard, so that they lie alike under every layout.
constexpr std::array<std::pair<SDL_Scancode, Key>, 13> kKeys{{
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_J, Key::J},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Back},
}};

void PostKeyEvent(const SDL_KeyboardEvent& event) {
  Input& input = Singleton<Input>();
  if (event.type == SDL_KEYDOWN) {
    // SDL sends no text event for these two keys, so they join the typed text here. They go by the
    // key's meaning in the layout, not by its place, and repeat while held, since repeats are
    // dropped only further down.
    if (event.keysym.sym == SDLK_RETURN) input.PostText(Input::kReturn);
    if (event.keysym.sym == SDLK_BACKSPACE) input.PostText(Input::kBackspace);
  }
  // A held key sends more key-down events with `repeat` set. Skipping them leaves one post for the
  // press and one for the release.
  for (const auto& [scancode, key] : kKeys) {
    if (event.keysym.scancode == scancode && event.repeat == 0) {
      input.PostKey(key, event.type == SDL_KEYDOWN);
    }
  }
}

// Mouse positions are in window units, which on a high-density display differ from the renderer's
// pixels, so they are taken as a share of the window's size. With a picture 1280 design pixels
// wide, x = 320 in a window 640 wide gives 640.
Vec2 OnScreen(SDL_Window& window, int x, int y) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(&window, &width, &height);
  return Singleton<Screen>().Size() * Vec2{static_cast<float>(x) / static_cast<float>(width),
                                           static_cast<float>(y) / static_cast<float>(height)};
}

// SDL gives finger positions as shares from 0 to 1, so the window's size is not needed.
Touch FingerTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  constexpr SDL_FingerID kIdBits = 0xffffff;
  // An SDL finger id has 64 bits. Its low 24 bits plus 1 fit an int and lie between 1 and
  // 16777216, so no finger gets 0 or a negative id.
  return {static_cast<int>(finger.fingerId & kIdBits) + 1, phase,
          Singleton<Screen>().Size() * Vec2{finger.x, finger.y}};
}

// A touch pad's fingers move the pointer; they are not on the picture.
bool IsOnScreen(const SDL_TouchFingerEvent& finger) {
  return SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

void PostInput(const SDL_Event& event, SDL_Window& window) {
  Input& input = Singleton<Input>();
  // Reads `event.tfinger`, a member of a union, so call it for finger events only.
  const auto postFinger = [&](TouchPhase phase) {
    if (IsOnScreen(event.tfinger)) input.PostTouch(FingerTouch(event.tfinger, phase));
  };
  switch (event.type) {
    case SDL_TEXTINPUT: input.PostText(event.text.text); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: PostKeyEvent(event.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.PostTouch({Touch::kMouse,
                       event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                       OnScreen(window, event.button.x, event.button.y)});
      break;
    case SDL_MOUSEMOTION:
      // With the left button down a move belongs to the touch that the press began; otherwise it
      // only hovers.
      if (const Vec2 at = OnScreen(window, event.motion.x, event.motion.y);
          (event.motion.state & SDL_BUTTON_LMASK) != 0) {
        input.PostTouch({Touch::kMouse, TouchPhase::Moved, at});
      } else {
        input.PostHover(at);
      }
      break;
    case SDL_MOUSEWHEEL:
      // `preciseY` keeps the fractions of a notch that smooth wheels and touch pads report.
      input.PostWheel(OnScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                      event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN: postFinger(TouchPhase::Began); break;
    case SDL_FINGERMOTION: postFinger(TouchPhase::Moved); break;
    case SDL_FINGERUP: postFinger(TouchPhase::Ended); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.PostFocusLoss();
      break;
    default: break;
  }
}

// False means that SDL does not know the name. A known key that is neither in `kKeys` nor an
// editing key returns true, though nothing is posted.
bool Input::PostKeyNamed(std::string_view name, bool down) {
  const SDL_Scancode scancode = SDL_GetScancodeFromName(std::string(name).c_str());
  if (scancode == SDL_SCANCODE_UNKNOWN) return false;
  // Zeroed, so `repeat` is 0 and the call counts as a fresh press.
  SDL_KeyboardEvent event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.keysym.scancode = scancode;
  // PostKeyEvent tells Return and Backspace by this symbol, so the scancode alone would not be
  // enough.
  event.keysym.sym = SDL_GetKeyFromScancode(scancode);
  PostKeyEvent(event);
  return true;
}

}  // namespace engine
