#pragma once

namespace playtest {

class Playtest;

// Plays at random for that long: touches, mostly on buttons within reach, keys, back presses and
// suspends. It never confirms quitting, and ends with every key and finger lifted. It fails when no
// button has been within reach for two minutes, or when the player has fewer than none of an item.
void RunMonkey(Playtest& game, double seconds);

}  // namespace playtest
