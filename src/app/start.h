#pragma once

namespace quib {

// Sets the game going on the current engine; its first scene appears with the next frame.
void StartGame();

}  // namespace quib
