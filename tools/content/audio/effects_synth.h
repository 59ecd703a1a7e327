#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// The synthesiser that renders the game's sound effects: each effect is a few voices, each an
// oscillator with an envelope, pitch movement and a filter, mixed and levelled to one peak.
namespace effects {

constexpr int kSampleRate = 44100;
// Every effect peaks here, so no effect is louder at its loudest than another.
constexpr double kPeakDecibels = -3;
// Refused above this: an effect is a moment, not a tune.
constexpr double kLongestSeconds = 2;

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw, Noise };

// Times are in seconds from the voice's start, pitches in hertz, pitch changes in semitones.
struct Voice {
  Wave wave = Wave::Sine;
  double start = 0;
  double pitch = 0;   // Noise has none.
  double detune = 0;  // In cents.
  // The level rises to 1 over `attack`, falls to `sustain` over `decay`, stays there for `hold`
  // and dies away over `release`.
  double attack = 0.003;
  double decay = 0.1;
  double sustain = 0;
  double hold = 0;
  double release = 0.02;
  // The pitch glides by `slide` over `slideTime` (the whole voice when 0), quickly at first.
  double slide = 0;
  double slideTime = 0;
  double vibratoRate = 0;
  double vibratoDepth = 0;
  // Steps through these offsets, one every `arpeggioStep`, and stays on the last.
  double arpeggioStep = 0;
  std::vector<double> arpeggio;
  // A sine modulator at `fmRatio` times the pitch bends the phase by up to `fmIndex` radians,
  // following the envelope: the bell and the woodblock of the family.
  double fmRatio = 0;
  double fmIndex = 0;
  double duty = 0.5;  // Of a square.
  // Two-pole filters; the low pass moves from `lowpass` to `lowpassEnd` over the voice.
  double lowpass = 0;
  double lowpassEnd = 0;
  double highpass = 0;
  double drive = 0;  // 0 to 1: soft saturation, for weight.
  double gain = 1;

  double Length() const { return attack + decay + hold + (sustain > 0 ? release : 0); }
};

struct Effect {
  std::vector<Voice> voices;

  double Length() const;
};

// Mono samples at kSampleRate, peaking at kPeakDecibels, with no offset from zero.
std::vector<std::int16_t> Render(const Effect& effect);

// A 16-bit PCM WAV file.
std::string EncodeWav(const std::vector<std::int16_t>& samples);

}  // namespace effects
}  // namespace content
