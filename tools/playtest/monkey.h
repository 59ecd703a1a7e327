#pragma once

namespace playtest {

class Playtest;

// Plays at random for that long: touches, mostly on buttons within reach, keys, back presses and
// suspends. It never confirms quitting, and ends with every key and finger lifted.
void RunMonkey(Playtest& game, double seconds);

}  // namespace playtest
