// The sound table's ids, for the SoundTool, which takes them as numbers.
#pragma once

#include "data/config/item_records.h"

namespace quib {

using SOUNDID = GameConfigSound::SOUNDID;

void PlaySound(SOUNDID id);
// Each a semitone higher than the last while they follow one another quickly: coins in a row.
void PlayRisingSound(SOUNDID id);
// The music steps back for it, and is back in full as it ends.
void PlayJingle(SOUNDID id);
void PlayMusic(SOUNDID id);
// Fades the music out.
void StopMusic();
// The world's own theme, or the game's where it has none.
void PlayWorldMusic(int worldIndex);

}  // namespace quib
