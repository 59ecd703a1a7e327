// What a pause must do to a level: hold every object of it where it is, and change nothing of what
// follows.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quib {

class TestLevel;

// Pauses the level for three seconds of frames and resumes it, and fails for each object on the
// play clock that moved or changed in the meantime.
void HoldThroughAPause(TestLevel& level);

// The objects on the play clock, a sorted line for each, exactly.
std::vector<std::string> LevelObjectLines();

using Pause = std::function<void(TestLevel&)>;
// Plays `play` twice, in a fresh level each time: once with `pause` set to HoldThroughAPause and
// once with it doing nothing. It returns LevelObjectLines() at its end; fails for each object that
// ends otherwise in the two.
void ExpectAPauseToChangeNothing(const std::function<std::vector<std::string>(const Pause&)>& play);

}  // namespace quib
