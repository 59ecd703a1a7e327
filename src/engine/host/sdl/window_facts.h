#pragma once

#include <SDL.h>

namespace engine {

struct Device;

// Fills in the facts of the display that the window is on, and of the graphics that draw it.
void ProbeWindow(SDL_Window& window, SDL_Renderer& renderer, Device& device);

}  // namespace engine
