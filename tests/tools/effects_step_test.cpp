/*
 * Compiles short effect texts into WAV clips and judges the sound by measuring its samples. The
 * fixture writes one text into a temporary source folder, runs the effects step and hands back its
 * faults; Clip then reads what the step left in the output folder. Samples turns the bytes into
 * numbers, which Measure and Pitch reduce to the figures that are compared. The last test puts the
 * sounds of the game's own table through Samples and Measure too.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "data/config/cfg_managers.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "tests/support/test_data.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// -3 dBFS in 16 bits.
constexpr int kPeak = 23197;

// The samples of a mono 16-bit WAV at 44.1 kHz; empty when it is not one.
std::vector<std::int16_t> Samples(const std::string& wav) {
  // Reads a little-endian number at a byte offset: 44 AC 00 00 gives 0xAC44 = 44100. The cast to
  // an unsigned byte keeps AC from being widened as a negative char, which would set all the
  // higher bits.
  const auto field = [&](std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
      value |= std::uint32_t{std::uint8_t(wav[at + i])} << (8 * i);
    return value;
  };
  constexpr std::size_t kHeader = 44;
  // The size is tested first, so that the reads after it stay inside the text. The data length has
  // to cover all that follows the 44 bytes, so a file with a further chunk at its end is refused
  // too.
  if (wav.size() < kHeader || !wav.starts_with("RIFF") || wav.substr(8, 8) != "WAVEfmt " ||
      field(22, 2) != 1 || field(24, 4) != 44100 || field(34, 2) != 16 ||
      field(40, 4) != wav.size() - kHeader) {
    return {};
  }
  std::vector<std::int16_t> samples((wav.size() - kHeader) / 2);
  std::memcpy(samples.data(), wav.data() + kHeader, samples.size() * 2);
  return samples;
}

struct Measures {
  double seconds;
  int peak;
  double offset;     // Mean, as a share of full scale.
  int firstAndLast;  // The larger of the two, in sample units.
};

// Needs at least one sample, since front and back of an empty vector are undefined.
Measures Measure(const std::vector<std::int16_t>& samples) {
  Measures measures{static_cast<double>(samples.size()) / 44100, 0, 0, 0};
  for (const std::int16_t sample : samples) {
    measures.peak = std::max(measures.peak, std::abs(int{sample}));
    measures.offset += sample / 32768.0 / static_cast<double>(samples.size());
  }
  measures.firstAndLast = std::max(std::abs(int{samples.front()}), std::abs(int{samples.back()}));
  return measures;
}

// The pitch over a stretch, in hertz, from the rising crossings of zero.
double Pitch(const std::vector<std::int16_t>& samples, double from, double to) {
  const auto first = static_cast<std::size_t>(from * 44100);
  const auto last = static_cast<std::size_t>(to * 44100);
  std::vector<std::size_t> rises;
  // Looks one sample back, so the stretch has to begin after the first sample and end within the
  // clip.
  for (std::size_t i = first; i < last; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) rises.push_back(i);
  }
  if (rises.size() < 2) return 0;
  // The rises enclose one period fewer than their number: at 440 Hz, 88 rises span 87 periods or
  // about 8720 samples, and 44100 * 87 / 8720 is 440.
  return 44100.0 * static_cast<double>(rises.size() - 1) /
         static_cast<double>(rises.back() - rises.front());
}

class EffectsStep : public testing::Test {
 protected:
  std::vector<std::string> Compile(const std::string& text) {
    std::filesystem::create_directories(source.Path() + "/audio/effects");
    ReplaceFile(source.Path() + "/audio/effects/Ping.sfx", text);
    Build build(source.Path(), output.Path());
    CompileEffects(build);
    return build.Finish();
  }

  std::vector<std::int16_t> Clip() const {
    // A missing clip reads as an empty text and so as no samples.
    return Samples(ReadFile(output.Path() + "/Sound/Effects/Ping.wav").value_or(""));
  }

  const TemporaryFolder source;
  const TemporaryFolder output;
};

TEST_F(EffectsStep, PlaysEachVoiceAtItsPitchForItsLengthAtTheSamePeak) {
  struct Case {
    std::string voices;
    double seconds;  // Without the 25 ms in which the last voice settles.
    double from, to, pitch;
  };
  // Twelve semitones up double 200 Hz to 400, and seven multiply C5 by 2^(7/12) = 1.4983, about
  // 784 Hz; both windows open at 0.15 s, past the 0.1 s of the change. The last effect ends with
  // its second voice, at 0.2 + 0.3 s, and its pitch of 0 skips the pitch check.
  const Case cases[] = {
      {"voice\nnote A4\nhold 0.3\nsustain 0.5\nrelease 0.1", 0.503, 0.1, 0.3, 440},
      {"voice\nwave triangle\npitch 200\nslide +12 0.1\ndecay 0.5", 0.503, 0.15, 0.3, 400},
      {"voice\nnote C5\narpeggio 0.1 0 7\ndecay 0.6", 0.603, 0.15, 0.3, 523.25 * 1.4983},
      {"voice\nwave noise\ndecay 0.1\nvoice\nstart 0.2\nnote E5\ndecay 0.3\nfm 2 1", 0.503, 0, 0,
       0},
  };
  for (const Case& c : cases) {
    ASSERT_THAT(Compile(c.voices), ElementsAre()) << c.voices;
    const std::vector<std::int16_t> clip = Clip();
    ASSERT_FALSE(clip.empty()) << c.voices;
    const Measures measures = Measure(clip);
    EXPECT_NEAR(measures.seconds, c.seconds + 0.025, 0.002) << c.voices;
    // Full scale less 3 dB: 32767 * 10^(-3/20) = 23197.
    EXPECT_NEAR(measures.peak, kPeak, 1) << c.voices;
    EXPECT_LT(std::abs(measures.offset), 1e-4) << c.voices;
    EXPECT_LT(measures.firstAndLast, 30) << c.voices;
    if (c.pitch > 0) EXPECT_NEAR(Pitch(clip, c.from, c.to), c.pitch, c.pitch / 100) << c.voices;
  }
}

TEST_F(EffectsStep, RefusesABrokenFileWithItsLineAndKeepsNoClip) {
  for (const auto& [text, fault] : {
           std::pair{"# nothing\n", "Ping.sfx:1: the effect has no voice"},
           {"note A4\n", "Ping.sfx:1: a voice begins with a line that says \"voice\""},
           {"voice\nnote A4\nloudness 3\n", "Ping.sfx:3: unknown key \"loudness\""},
           {"voice\n\nnote H4\n", "Ping.sfx:3: \"H4\" is not a note"},
           {"voice\nnote A4\ndecay fast\n", "Ping.sfx:3: \"fast\" is not a number"},
           {"voice\nnote A4\ndecay -1\n", "Ping.sfx:3: -1 is not between 0 and 2"},
           {"voice\nnote A4\nslide ++2\n", "Ping.sfx:3: \"++2\" is not a number"},
           {"voice\nnote A4\nvoice bell\n", "Ping.sfx:3: a voice line says only \"voice\""},
           {"voice\nnote A4\nvibrato 5\n", "Ping.sfx:3: vibrato takes 2 value(s)"},
           {"voice\nwave hum\n", "Ping.sfx:2: \"hum\" is no wave"},
           {"voice\ndecay 0.1\nvoice\nnote A4\n", "Ping.sfx:1: the voice has no note or pitch"},
           {"voice\nwave noise\nnote A4\n", "Ping.sfx:1: a noise voice has no pitch"},
           {"voice\nwave saw\nnote A4\nfm 2 1\n", "Ping.sfx:1: fm needs a sine wave"},
           {"voice\nnote A4\ndecay 0\n", "Ping.sfx:1: the voice has no length"},
           {"voice\nnote A4\nstart 1.5\ndecay 1\n", "Ping.sfx:1: the effect lasts 2.50 s"},
       }) {
    // A good text first puts a clip in the output folder, so its absence below shows that the
    // refused text removed it.
    ASSERT_THAT(Compile("voice\nnote A4\n"), ElementsAre());
    EXPECT_THAT(Compile(text), ElementsAre(HasSubstr(fault)));
    EXPECT_THAT(Clip(), ElementsAre()) << text;
  }
}

TEST(Effects, EverySoundOfTheTableIsAShortCleanClipAtTheSamePeak) {
  const quib::TestData game;
  int checked = 0;
  for (const quib::GameConfigSound& sound : quib::GameConfig::getConfig().sounds) {
    if (sound.soundType != quib::GameConfigSound::SOUNDTYPE::SOUND) continue;
    const auto clip = AudioClip::Load(sound.resPath);
    ASSERT_NE(clip, nullptr) << sound.resPath;
    const Measures measures = Measure(Samples(clip->encoded));
    EXPECT_LT(measures.seconds, 1.5) << sound.resPath;
    EXPECT_NEAR(measures.peak, kPeak, 1) << sound.resPath;
    EXPECT_LT(std::abs(measures.offset), 1e-3) << sound.resPath;
    ++checked;
  }
  // Without a count, a table with no sounds of this type would pass unchecked.
  EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace content
