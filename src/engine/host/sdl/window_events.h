#pragma once

#include <SDL.h>

namespace engine {

// Posts an event of the window's mouse, touch screen, keyboard or focus to Input; ignores others.
void PostInput(const SDL_Event& event, SDL_Window& window);

}  // namespace engine
