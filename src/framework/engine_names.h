#pragma once

namespace engine {}

// The game is written in the engine's vocabulary.
namespace quib {
using namespace engine;
}
