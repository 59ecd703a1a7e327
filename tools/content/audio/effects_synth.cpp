/*
 * Renders an effect to 16-bit mono samples and packs them as a WAV file. Render adds the voices
 * into one buffer of doubles, filters out the offset and scales the result to a fixed peak. Within
 * AddVoice a sample passes from the oscillator through lowpass, highpass, envelope and drive to
 * the gain, and that order shapes the sound.
 */
#include "tools/content/audio/effects_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/content/audio/music_filters.h"

namespace content::effects {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Below any note an effect plays; it takes away the offset that envelopes and uneven waves leave.
constexpr double kOffsetCutoff = 25;
// Time for that filter to settle after the last voice ends.
constexpr double kTailSeconds = 0.025;
// Shortest rise: a level that jumps clicks.
constexpr double kShortestAttack = 0.001;
// Filter coefficients are worked out again this often while a cutoff moves.
constexpr int kFilterRefresh = 16;
// Stays below half the sample rate, beyond which a digital filter cannot be tuned.
constexpr double kHighestCutoff = 0.45 * kSampleRate;
constexpr double kButterworthQ = std::numbers::sqrt2 / 2;
static_assert(kSampleRate == Stereo::kRate, "the filters are tuned at the music's rate");

// Smooths the step of a square or a saw at the point `t` of its cycle, which advances by `dt`.
double PolyBlep(double t, double dt) {
  // Gives -1 just after the wrap and 1 just before it, fading to 0 within one sample's advance.
  // For a saw that meets in the middle: -1 + 1 = 0 after the wrap and 1 - 1 = 0 before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Falls quickly at first, as a struck or plucked thing does.
double Fall(double from, double to, double progress) {
  // Halfway from 1 to 0 the level is already 0.25.
  const double left = 1 - progress;
  return to + (from - to) * left * left;
}

// At each stage t is made relative to that stage's start. A stage of zero length is skipped by its
// comparison, so nothing is divided by zero.
double Level(const Voice& voice, double t) {
  const double attack = std::max(voice.attack, kShortestAttack);
  if (t < attack) return t / attack;
  t -= attack;
  if (t < voice.decay) return Fall(1, voice.sustain, t / voice.decay);
  t -= voice.decay;
  // With no sustain the voice is silent after its decay, and hold and release change nothing.
  if (voice.sustain <= 0) return 0;
  if (t < voice.hold) return voice.sustain;
  t -= voice.hold;
  if (t < voice.release) return Fall(voice.sustain, 0, t / voice.release);
  return 0;
}

double Semitones(const Voice& voice, double t, double length) {
  double offset = voice.detune / 100;
  if (voice.slide != 0) {
    const double time = voice.slideTime > 0 ? voice.slideTime : length;
    const double left = 1 - std::min(t / time, 1.0);
    // Eases out like Fall: a slide of 12 has covered 9 semitones at half its time.
    offset += voice.slide * (1 - left * left);
  }
  if (voice.vibratoDepth != 0) {
    offset += voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoRate * t);
  }
  if (!voice.arpeggio.empty()) {
    const auto step = static_cast<std::size_t>(t / voice.arpeggioStep);
    // The last offset is held once the list runs out; it does not repeat.
    offset += voice.arpeggio[std::min(step, voice.arpeggio.size() - 1)];
  }
  return offset;
}

// Adds the voice into `mix`, which is long enough for it.
void AddVoice(const Voice& voice, std::uint32_t seed, std::vector<double>& mix) {
  const double length = voice.Length();
  const auto first = static_cast<std::size_t>(std::lround(voice.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::ceil(length * kSampleRate));
  Biquad lowpass{};
  Biquad highpass{};
  if (voice.highpass > 0)
    highpass = HighPass(std::min(voice.highpass, kHighestCutoff), kButterworthQ);
  const double drive = 1 + 6 * voice.drive;
  double phase = 0;
  double modulatorPhase = 0;
  // A xorshift generator is stuck once its state is zero, hence the added one. The seed is the
  // voice's number, so a noise voice sounds the same in every build and two of them differ.
  std::uint32_t noise = seed * 2654435761U + 1;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double frequency = voice.pitch * std::exp2(Semitones(voice, t, length) / 12);
    const double dt = frequency / kSampleRate;
    double sample = 0;
    switch (voice.wave) {
      case Wave::Sine: {
        // The envelope also scales the modulation, so the tone grows plainer as it fades.
        const double bend = voice.fmIndex * Level(voice, t) * std::sin(kTwoPi * modulatorPhase);
        sample = std::sin(kTwoPi * phase + bend);
        break;
      }
      case Wave::Triangle: sample = 1 - 4 * std::abs(phase - 0.5); break;
      case Wave::Square:
        // The second correction belongs to the falling edge: with a duty of 0.25, a phase of 0.25
        // is shifted to 0, where the smoothing is centred.
        sample = (phase < voice.duty ? 1 : -1) + PolyBlep(phase, dt) -
                 PolyBlep(std::fmod(phase + 1 - voice.duty, 1.0), dt);
        break;
      case Wave::Saw: sample = 2 * phase - 1 - PolyBlep(phase, dt); break;
      case Wave::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        sample = static_cast<double>(noise) / 2147483648.0 - 1;
        break;
    }
    // Wrapping keeps the phase in 0 to 1, the range that the wave formulas and PolyBlep expect.
    phase = std::fmod(phase + dt, 1.0);
    modulatorPhase = std::fmod(modulatorPhase + dt * voice.fmRatio, 1.0);

    if (voice.lowpass > 0) {
      if (i % kFilterRefresh == 0) {
        const double end = voice.lowpassEnd > 0 ? voice.lowpassEnd : voice.lowpass;
        // Moves by equal ratios in equal times: from 8000 to 500 Hz the middle is 2000, not 4250.
        const double cutoff = voice.lowpass * std::pow(end / voice.lowpass, t / length);
        lowpass.Retune(LowPass(std::min(cutoff, kHighestCutoff), kButterworthQ));
      }
      sample = lowpass(sample);
    }
    if (voice.highpass > 0) sample = highpass(sample);
    sample *= Level(voice, t);
    // Comes after the envelope, so loud parts distort more than quiet ones. The division keeps a
    // full level of 1 at 1.
    if (voice.drive > 0) sample = std::tanh(drive * sample) / std::tanh(drive);
    mix[first + i] += voice.gain * sample;
  }
}

}  // namespace

double Effect::Length() const {
  double length = 0;
  for (const Voice& voice : voices) length = std::max(length, voice.start + voice.Length());
  return length;
}

std::vector<std::int16_t> Render(const Effect& effect) {
  // The tail and the extra sample also cover the rounding of start and length in AddVoice, which
  // writes without a bounds check.
  std::vector<double> mix(
      static_cast<std::size_t>(std::ceil((effect.Length() + kTailSeconds) * kSampleRate) + 1));
  for (std::size_t i = 0; i < effect.voices.size(); ++i) {
    AddVoice(effect.voices[i], static_cast<std::uint32_t>(i + 1), mix);
  }

  Biquad offset = HighPass(kOffsetCutoff, kButterworthQ);
  double peak = 0;
  for (double& sample : mix) {
    sample = offset(sample);
    peak = std::max(peak, std::abs(sample));
  }

  // Since the peak is fixed, a voice's gain matters only against the other voices. Silence gets a
  // scale of 0 and avoids a division by zero.
  const double scale = peak > 0 ? std::pow(10, kPeakDecibels / 20) * 32767 / peak : 0;
  std::vector<std::int16_t> samples(mix.size());
  std::ranges::transform(mix, samples.begin(), [&](double sample) {
    return static_cast<std::int16_t>(std::lround(std::clamp(sample * scale, -32767.0, 32767.0)));
  });
  return samples;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples) {
  std::string bytes;
  const auto put = [&](std::uint32_t value, int size) {
    // Lowest byte first, as WAV requires, whatever the machine's own order.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  constexpr int kSpeakers = 1;
  constexpr int kBytesPerSample = 2;
  const auto data = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  bytes += "RIFF";
  // Counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data header,
  // then the samples. 100 samples give 236.
  put(36 + data, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // Plain PCM.
  put(kSpeakers, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kSpeakers * kBytesPerSample, 4);
  put(kSpeakers * kBytesPerSample, 2);
  put(8 * kBytesPerSample, 2);
  bytes += "data";
  put(data, 4);
  for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace content::effects
