#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <random>

#include "engine/core/files.h"
#include "tools/content/audio/music_measures.h"
#include "tools/content/audio/music_signal.h"
#include "tools/content/audio/music_tools.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using engine::ReadFile;
using engine::ReplaceFile;
using engine::TemporaryFolder;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kHeader = "X:1\nT:Tune\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n";

class MusicStep : public testing::Test {
 protected:
  // The notes begin on line 7.
  std::vector<std::string> Compile(std::string_view tune) {
    std::filesystem::create_directories(source.Path() + "/audio/music");
    ReplaceFile(source.Path() + "/audio/music/Tune.abc", tune);
    Build build(source.Path(), output.Path());
    CompileMusic(build);
    return build.Finish();
  }

  std::string Clip() const {
    return ReadFile(output.Path() + "/Sound/Music/Tune.ogg").value_or("");
  }

  const TemporaryFolder source;
  const TemporaryFolder output;
};

// The frames of an Ogg Vorbis stream: the position that its last page ends at.
int64_t OggFrames(const std::string& ogg) {
  const size_t last = ogg.rfind("OggS");
  if (last == std::string::npos || last + 14 > ogg.size()) return -1;
  int64_t frames = 0;
  std::memcpy(&frames, ogg.data() + last + 6, sizeof frames);
  return frames;
}

TEST_F(MusicStep, RendersATuneIntoALoopOfItsWholeBarsAndKeepsItWhileItStaysTheSame) {
  // Two bars at 120 beats a minute, with a last note that rings on past them.
  const std::string tune = std::string(kHeader) + "\"C\"c2 e2 g2 e2 | \"G7\"d4 B4 |]\n";
  ASSERT_THAT(Compile(tune), ElementsAre());
  EXPECT_EQ(OggFrames(Clip()), 4 * Stereo::kRate);

  ReplaceFile(output.Path() + "/Sound/Music/Tune.ogg", "kept");
  ASSERT_THAT(Compile(tune), ElementsAre());
  EXPECT_EQ(Clip(), "kept");
  ASSERT_THAT(Compile(tune + "\"C\"c8 |]\n"), ElementsAre());
  EXPECT_EQ(OggFrames(Clip()), 6 * Stereo::kRate);
}

// A clip decoded as the game's player would.
Stereo Decoded(const std::string& clip) {
  const TemporaryFolder work;
  const std::string wav = work.Path() + "/clip.wav";
  const std::string ogg = work.Path() + "/clip.ogg";
  ReplaceFile(ogg, clip);
  if (RunProgram({"oggdec", "-Q", "-o", wav, ogg}, work.Path() + "/transcript") != 0) {
    throw std::runtime_error("oggdec cannot decode the clip");
  }
  const std::string bytes = ReadFile(wav).value_or("");
  const size_t data = bytes.find("data") + 8;
  Stereo sound{std::vector<float>((bytes.size() - data) / 2)};
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    int16_t sample = 0;
    std::memcpy(&sample, bytes.data() + data + 2 * i, sizeof sample);
    sound.samples[i] = static_cast<float>(sample) / 32768;
  }
  return sound;
}

// The level in dBFS of `seconds` of a clip from `start`.
double DecodedLevel(const Stereo& clip, double start, double seconds) {
  const auto first = static_cast<size_t>(start * Stereo::kRate) * 2;
  const auto count = static_cast<size_t>(seconds * Stereo::kRate) * 2;
  double power = 0;
  for (size_t i = first; i < first + count; ++i) power += std::pow(clip.samples[i], 2);
  return 10 * std::log10(power / static_cast<double>(count) + 1e-30);
}

// Kicks and snares, hit so hard: they stand far above the rest of the tune.
std::string Drummed(int velocity) {
  return fmt::format(
      "{}%%MIDI gchord fzczfzcz\n%%MIDI drum dddd 36 38 36 38 {} {} {} {}\n%%MIDI drumon\n"
      "!mp!\"C\"c2 e2 g2 c'2 | \"G7\"d2 B2 G2 B2 |]\n",
      kHeader, velocity, velocity, velocity, velocity);
}

TEST_F(MusicStep, BringsATuneToItsLoudnessWithItsPeaksHeldUnderTheCeiling) {
  ASSERT_THAT(Compile(Drummed(90)), ElementsAre());
  const Stereo clip = Decoded(Clip());
  EXPECT_NEAR(IntegratedLoudness(clip), -18, 0.3);
  // The ceiling, with the room left for the encoder.
  EXPECT_LT(TruePeak(clip), -4);

  EXPECT_THAT(Compile(Drummed(127)),
              ElementsAre(HasSubstr("Tune.abc:1: the tune peaks too far above its loudness")));
}

TEST_F(MusicStep, LetsTheEndRingOnIntoTheStartSoThatTheJoinHasNoStep) {
  // A silent bar, then a held note that is let go exactly on the loop's end.
  ASSERT_THAT(Compile(std::string(kHeader) + "z8 | z4 c4 |]\n"), ElementsAre());
  const Stereo clip = Decoded(Clip());
  const double end = DecodedLevel(clip, 4 - 0.02, 0.02);
  const double start = DecodedLevel(clip, 0, 0.02);
  EXPECT_GT(start, -60);
  EXPECT_NEAR(start, end, 6);
}

TEST_F(MusicStep, RefusesABrokenTuneWithItsLine) {
  const std::string header(kHeader);
  for (const auto& [tune, fault] : {
           std::pair{header + "c2 e2 g2 ^^^ e2 |]\n", "Tune.abc:7: Malformed note"},
           {header + "c8 |\nc2 e2 g2 e2 d |]\n", "Tune.abc:8: Track 0 Bar 1 has 9/2 time units"},
           {header + "\"Q\"c8 |]\n", "Tune.abc:7: Guitar chord does not start with A-G"},
           {header.substr(0, header.find("K:")) + "c8 |]\n",
            "Tune.abc:1: the tune has no K: field"},
           {header + "c8 |]\nX:2\n", "Tune.abc:8: a second tune"},
           {header + "%%MIDI drum dzdd 36 42 42 42 100 60 70 60\nc8 |]\n",
            "Tune.abc:7: the drum pattern has 3 hits and 8 numbers"},
       }) {
    EXPECT_THAT(Compile(tune), ElementsAre(HasSubstr(fault))) << tune;
  }
}

Stereo Sine(double frequency, double decibels, double seconds, double phase = 0) {
  Stereo sound{std::vector<float>(2 * static_cast<size_t>(seconds * Stereo::kRate))};
  const double amplitude = std::pow(10, decibels / 20);
  for (size_t i = 0; i < sound.Frames(); ++i) {
    const auto value = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * frequency * i / Stereo::kRate + phase));
    sound.samples[2 * i] = sound.samples[2 * i + 1] = value;
  }
  return sound;
}

TEST(MusicLoudness, ReadsTheReferenceTonesAndGatesOutSilence) {
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, -23, 20)), -23, 0.1);
  EXPECT_NEAR(IntegratedLoudness(Sine(1000, -33, 20)), -33, 0.1);
  // 10 s of tone and 10 s of silence: the silence below the gate does not count.
  Stereo halfSilent = Sine(1000, -23, 20);
  std::fill(halfSilent.samples.begin() + halfSilent.samples.size() / 2, halfSilent.samples.end(),
            0.0F);
  EXPECT_NEAR(IntegratedLoudness(halfSilent), -23, 0.2);
  // A high tone weighs more than a low one of the same level.
  EXPECT_GT(IntegratedLoudness(Sine(4000, -23, 5)), IntegratedLoudness(Sine(100, -23, 5)) + 3);
}

TEST(MusicLoudness, FindsThePeakBetweenTheSamples) {
  // A quarter of the rate, sampled 45 degrees off its crests: every sample is 3 dB below them.
  const Stereo offCrest = Sine(Stereo::kRate / 4.0, -6, 1, std::numbers::pi / 4);
  EXPECT_NEAR(TruePeak(offCrest), -6, 0.3);
  EXPECT_NEAR(TruePeak(Sine(997, -6, 1)), -6, 0.1);
}

// The level in dB of the difference between the channels.
double SideLevel(const Stereo& sound) {
  double power = 0;
  for (size_t i = 0; i < sound.Frames(); ++i) {
    power += std::pow((sound.samples[2 * i] - sound.samples[2 * i + 1]) / 2, 2);
  }
  return 10 * std::log10(power / static_cast<double>(sound.Frames()) + 1e-30);
}

// The tone in one channel only.
Stereo OneSided(double frequency) {
  Stereo sound = Sine(frequency, -6, 2);
  for (size_t i = 0; i < sound.Frames(); ++i) sound.samples[2 * i + 1] = 0;
  return sound;
}

TEST(MusicBass, MakesTheBassOneChannelAndLeavesTheStereoAbove) {
  Stereo bass = OneSided(60);
  const double bassSide = SideLevel(bass);
  MonoBass(bass, 150);
  EXPECT_LT(SideLevel(bass), bassSide - 25);
  // Both channels now carry half of it, the low end's weight kept when they are summed.
  EXPECT_NEAR(TruePeak(bass), -12, 0.5);

  Stereo treble = OneSided(2000);
  const double trebleSide = SideLevel(treble);
  MonoBass(treble, 150);
  EXPECT_NEAR(SideLevel(treble), trebleSide, 0.2);
}

TEST(MusicPeaks, HoldsAPeakUnderTheCeilingAndLeavesTheRestAlone) {
  // A tone at -20 dBFS with a burst at -2 dBFS, once in the middle and once on the loop's first
  // frames, where only the end of the loop can see it coming.
  for (const double burstAt : {1.0, 0.0}) {
    Stereo sound = Sine(440, -20, 4);
    const Stereo burst = Sine(440, -2, 0.05);
    const auto from = static_cast<size_t>(burstAt * Stereo::kRate) * 2;
    std::copy(burst.samples.begin(), burst.samples.end(), sound.samples.begin() + from);
    EXPECT_NEAR(LimitPeaks(sound, -6), 4, 0.3) << burstAt;
    EXPECT_LT(TruePeak(sound), -5.9) << burstAt;
    // Two seconds from the burst the tone is as it was.
    EXPECT_NEAR(sound.samples[2 * (3 * Stereo::kRate - 50)],
                Sine(440, -20, 4).samples[2 * (3 * Stereo::kRate - 50)], 1e-4)
        << burstAt;
  }
  Stereo quiet = Sine(440, -20, 1);
  EXPECT_EQ(LimitPeaks(quiet, -6), 0);
  EXPECT_NEAR(TruePeak(quiet), -20, 0.1);
}

TEST(MusicMeasures, ReadsTheBassShareAndWhatSummingTheChannelsLoses) {
  // Two tones of one level, one under 250 Hz: about half the power is below it.
  Stereo mix = Sine(100, -12, 4);
  const Stereo high = Sine(2000, -12, 4);
  for (size_t i = 0; i < mix.samples.size(); ++i) mix.samples[i] += high.samples[i];
  EXPECT_NEAR(ShareBelow(mix, 250), -3.2, 0.3);
  EXPECT_NEAR(MonoLossBelow(mix, 150), 0, 0.05);
  // A bass in one channel only keeps half its power when the two are summed.
  EXPECT_NEAR(MonoLossBelow(OneSided(60), 150), 3, 0.1);
}

Stereo Noise(double seconds, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<float> sample(0, 0.1F);
  Stereo sound{std::vector<float>(2 * static_cast<size_t>(seconds * Stereo::kRate))};
  for (float& value : sound.samples) value = sample(random);
  return sound;
}

TEST(MusicMeasures, HearsAStepAtTheSeamAndAPassagePlayedAgainAcrossIt) {
  // A whole number of cycles comes round smoothly; a quarter cycle more leaves a step.
  EXPECT_LT(SeamStep(Sine(441, -6, 1)), 1.1);
  EXPECT_GT(SeamStep(Sine(441.25, -6, 1)), 5);

  Stereo loop = Noise(30, 1);
  const SeamRepeats fresh = RepeatAcrossSeam(loop, 8, 12);
  EXPECT_LT(fresh.ending.score, 0.2);
  EXPECT_LT(fresh.opening.score, 0.2);
  // The last 8 s play again what began 3 s in.
  const size_t copied = 8 * Stereo::kRate * 2;
  std::copy_n(loop.samples.begin() + 3 * Stereo::kRate * 2, copied, loop.samples.end() - copied);
  const SeamRepeats repeated = RepeatAcrossSeam(loop, 8, 12);
  EXPECT_GT(repeated.ending.score, 0.95);
  EXPECT_NEAR(repeated.ending.at, 3, 0.01);
  EXPECT_GT(repeated.opening.score, 0.3) << "the opening overlaps the copy by 5 s";
}

}  // namespace
}  // namespace content
