/*
 * Collects facts about the window's display and graphics into a Device from three sources: SDL,
 * the current OpenGL context and the kernel's files. ProbeWindow asks them in turn, and a display
 * mode, renderer or OpenGL string that cannot be had leaves its fields as they were.
 */
#include "engine/host/sdl/window_facts.h"

#include <SDL_opengl.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/host/device.h"

namespace engine {
namespace {

// A decimal or "0x" number that the kernel tells about the first graphics card; 0 if it does not.
long long CardNumber(const std::string& name) {
  // Base 0 lets the prefix decide: "0x10" gives 16 and "10" gives 10. The empty text that replaces
  // a missing file gives 0.
  return std::strtoll(ReadFile("/sys/class/drm/card0/device/" + name).value_or("").c_str(), nullptr,
                      0);
}

void ProbeOpenGl(Device& device) {
  // Looked up at run time, so this code needs no link to an OpenGL library. It needs a current
  // context, which ProbeWindow checks for.
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const auto read = [&](GLenum name, std::string& fact) {
    const GLubyte* text = getString ? getString(name) : nullptr;
    if (text != nullptr) fact = reinterpret_cast<const char*>(text);
  };
  read(GL_RENDERER, device.graphicsName);
  read(GL_VENDOR, device.graphicsVendor);
  read(GL_VERSION, device.graphicsVersion);
}

}  // namespace

void ProbeWindow(SDL_Window& window, SDL_Renderer& renderer, Device& device) {
  const int display = SDL_GetWindowDisplayIndex(&window);
  if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    device.displayWidth = mode.w;
    device.displayHeight = mode.h;
    device.refreshRate = mode.refresh_rate;
    device.orientation = mode.w >= mode.h ? "Landscape" : "Portrait";
  }
  SDL_GetDisplayDPI(display, &device.dotsPerInch, nullptr, nullptr);

  if (SDL_RendererInfo info; SDL_GetRendererInfo(&renderer, &info) == 0) {
    device.graphicsInterface = info.name;
  }
  if (SDL_GL_GetCurrentContext() != nullptr) ProbeOpenGl(device);
  device.graphicsId = static_cast<int>(CardNumber("device"));
  device.graphicsVendorId = static_cast<int>(CardNumber("vendor"));
  // Bytes to megabytes: 8589934592 becomes 8192. The shift comes before the cast because the byte
  // count may not fit an int.
  device.graphicsMegabytes = static_cast<int>(CardNumber("mem_info_vram_total") >> 20);
}

}  // namespace engine
