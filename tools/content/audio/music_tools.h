#pragma once

#include <string>
#include <vector>

#include "tools/content/audio/music_signal.h"

namespace content {

// Runs a program by name from the path, with these arguments and no shell between, and returns its
// exit status; what it printed, to either stream, goes to `transcript`. A program that is missing
// or that dies on a signal throws, naming it.
int RunProgram(const std::vector<std::string>& arguments, const std::string& transcript);

// abc2midi's complaints about a tune, "Error in line-char 8-9 : Malformed note ...", as the line
// and the reason of the first; line 0 when it had none.
struct TuneFault {
  int line = 0;
  std::string reason;
};
TuneFault FirstTuneFault(const std::string& transcript);

// The length of a MIDI file of one tempo and one metre, in whole bars, with the seconds of a bar.
// The last event closes the last bar. Throws when the tempo or the metre changes.
struct MidiLength {
  int bars = 0;
  double barSeconds = 0;
};
MidiLength ReadMidiLength(const std::string& bytes);

// 32-bit float WAV of two channels at our rate.
Stereo ReadWav(const std::string& bytes);
std::string WavBytes(const Stereo& sound);

}  // namespace content
