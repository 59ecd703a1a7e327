#include "engine/host/display.h"

#include <SDL_image.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/host/sdl/window_events.h"
#include "engine/host/sdl/window_facts.h"
#include "engine/host/settings.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"
#include "engine/render/sdl/sdl_canvas.h"

namespace engine {
namespace {

constexpr PixelSize kSmallest{160, 90};
constexpr int kLongestSide = 16384;
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGB888;
constexpr SDL_Rect kOnePixel{0, 0, 1, 1};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Left to itself, SDL would settle for a driver that shows nothing.
const char* DesktopDrivers() {
  if (IsSet("WAYLAND_DISPLAY")) return IsSet("DISPLAY") ? "x11,wayland" : "wayland";
  return "x11";
}

// SDL's video part, for as long as this exists. The environment overrides these hints.
struct Video {
  explicit Video(DisplayKind kind) {
    const bool onDesktop = kind == DisplayKind::Window;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, onDesktop ? DesktopDrivers() : "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDesktop ? "0" : "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Or the software renderer would load OpenGL just to show its pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw std::runtime_error(std::string("no display to open a window on: ") + SDL_GetError());
    }
    SDL_StopTextInput();
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
};

// Where a window that fills the first screen goes. An X server without a window manager leaves
// a window where and as large as it was made, while SDL reports it as full screen, so a window
// made smaller would show only part of the picture.
SDL_Rect WholeScreen() {
  SDL_Rect bounds{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Singleton<Screen>().Width(),
                  Singleton<Screen>().Height()};
  SDL_GetDisplayBounds(0, &bounds);
  return bounds;
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
  const auto sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const PixelSize size{ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0)};
  if (size.width < kSmallest.width || size.height < kSmallest.height ||
      std::max(size.width, size.height) > kLongestSide) {
    return std::nullopt;
  }
  return size;
}

void Snapshot::SavePng(const std::string& path) const {
  std::vector<Uint32> copy = pixels;
  const std::string failure = "cannot write " + path;
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.width, size.height,
                                                              32, size.width * 4, kPixelFormat),
                           failure);
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(failure + ": " + SDL_GetError());
  }
}

struct Display::Parts {
  std::optional<Video> video;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Surface> memory;
  SdlPtr<SDL_Renderer> renderer;
  std::optional<SdlCanvas> canvas;
  bool unseen = false;  // an offscreen window, which no one shows
};

Display::Display(DisplayKind kind) : parts_(std::make_unique<Parts>()) {
  const Screen& screen = Singleton<Screen>();
  if (kind == DisplayKind::Software) {
    parts_->memory =
        Own(SDL_CreateRGBSurfaceWithFormat(0, screen.Width(), screen.Height(), 32, kPixelFormat),
            "cannot make a picture");
    parts_->renderer = Own(SDL_CreateSoftwareRenderer(parts_->memory.get()), "cannot draw");
  } else {
    parts_->video.emplace(kind);
    fullScreen_ = screen.fullScreen;
    const SDL_Rect place = fullScreen_ ? WholeScreen()
                                       : SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  screen.Width(), screen.Height()};
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    parts_->window = Own(SDL_CreateWindow(Singleton<Settings>().productName.c_str(), place.x,
                                          place.y, place.w, place.h, flags),
                         "cannot open a window");
    SDL_SetWindowMinimumSize(parts_->window.get(), kSmallest.width, kSmallest.height);
    parts_->renderer = Own(SDL_CreateRenderer(parts_->window.get(), -1, 0), "cannot draw");
  }
  parts_->canvas.emplace(parts_->renderer.get(), Singleton<Fonts>(), parts_->memory.get());
  parts_->unseen = kind == DisplayKind::Offscreen;
  FollowWindowSize();
}

Display::~Display() = default;

void Display::ProbeGraphics(Device& device) const {
  ProbeWindow(*parts_->window, *parts_->renderer, device);
}

void Display::PumpEvents() {
  SDL_Window* window = parts_->window.get();
  if (window == nullptr) return;
  if (const bool wanted = Singleton<Screen>().fullScreen;
      std::exchange(fullScreen_, wanted) != wanted) {
    SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  // Only on demand, since an input method would swallow the game's keys.
  if (const bool wanted = Singleton<Input>().WantsText();
      wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) Engine::Current().RequestQuit();
    if (event.type == SDL_RENDER_DEVICE_RESET) parts_->canvas->ReleaseTextures();
    PostInput(event, *window);
  }
  const bool minimised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
  if (std::exchange(minimised_, minimised) != minimised) Engine::Current().SetPaused(minimised);
  FollowWindowSize();
}

void Display::FollowWindowSize() {
  PixelSize size;
  SDL_GetRendererOutputSize(parts_->renderer.get(), &size.width, &size.height);
  Guarded([&] { Singleton<Screen>().Resize(size.width, size.height); });
}

void Display::Draw() {
  parts_->canvas->BeginFrame(Singleton<Screen>().PixelScale());
  Singleton<Compositor>().Draw(*parts_->canvas);
  parts_->canvas->EndFrame();
}

void Display::Present() {
  Draw();
  if (parts_->unseen) {
    // Nothing waits for a picture that no one shows, so a processor-drawn OpenGL would queue frame
    // after frame, holding gigabytes, and draw them in lumps. Reading a pixel waits for this one,
    // as a window's swap does.
    Uint32 pixel = 0;
    SDL_RenderReadPixels(parts_->renderer.get(), &kOnePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
  SDL_RenderPresent(parts_->renderer.get());
}

Snapshot Display::TakeSnapshot() {
  Draw();
  Snapshot snapshot;
  auto& [width, height] = snapshot.size;
  SDL_GetRendererOutputSize(parts_->renderer.get(), &width, &height);
  snapshot.pixels.resize(static_cast<size_t>(width) * height);
  if (SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                           snapshot.pixels.data(), width * 4) != 0) {
    throw std::runtime_error(std::string("cannot read the picture: ") + SDL_GetError());
  }
  return snapshot;
}

}  // namespace engine
