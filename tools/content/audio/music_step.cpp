#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <regex>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "tools/content/audio/music_tools.h"
#include "tools/content/steps.h"

namespace content {
namespace {

constexpr std::string_view kFolder = "audio/music/";
constexpr std::string_view kOutputFolder = "Sound/Music/";

// The General MIDI instruments, from Debian's fluid-soundfont-gm.
constexpr std::string_view kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Every piece is brought to this integrated loudness, in LUFS, as a level plays it ...
constexpr double kLoudness = -18;
// ... with its true peak held under this, in dBTP, which leaves room for the encoder and for the
// effects that a level lays over it.
constexpr double kPeakCeiling = -5;
// The most that the peaks may be held down, in dB: a piece that needs more would sound squeezed.
constexpr double kMostLimiting = 6;
// A piece that stays further below the loudness than this would stand out as quieter, in LU.
constexpr double kLoudnessTolerance = 1;
// Below this the music is one channel, in hertz ...
constexpr double kMonoBelow = 150;
// ... and has this much more weight, in dB, from a shelf at this frequency in hertz.
constexpr double kBassLift = 6;
constexpr double kBassShelf = 120;
// The synthesiser's master gain: low enough that no chord clips before the level is set.
constexpr std::string_view kSynthGain = "0.3";
// A touch of reverb: a room larger than the synthesiser's own, which every channel sends to.
constexpr std::string_view kRoomSize = "synth.reverb.room-size=0.6";
constexpr std::string_view kRoomDamping = "synth.reverb.damp=0.3";
constexpr std::string_view kRoomLevel = "synth.reverb.level=0.8";
constexpr int kReverbSend = 50;
constexpr int kChannels = 16;
// Vorbis quality, 0 to 10.
constexpr std::string_view kQuality = "3.5";

// Change it with anything above or anything else that changes the clips.
const std::string kRecipe =
    fmt::format("music 3 {} {} {} {} {} {} {} {} {} {} {} {} {} {}", kSoundFont, kLoudness,
                kPeakCeiling, kMostLimiting, kLoudnessTolerance, kMonoBelow, kBassLift, kBassShelf,
                kSynthGain, kRoomSize, kRoomDamping, kRoomLevel, kReverbSend, kQuality);

// The synthesiser's commands before the tune plays.
std::string SynthCommands() {
  std::string commands;
  for (int channel = 0; channel < kChannels; ++channel) {
    commands += fmt::format("cc {} 91 {}\n", channel, kReverbSend);
  }
  return commands;
}

// A drum pattern names a drum for each hit, then perhaps how hard each is hit. abc2midi reads
// past the numbers that are missing, and may crash on those that are too many.
void CheckDrums(const Build& build, const std::string& source, int line, std::string_view text) {
  static const std::regex kDrums(R"(^%%MIDI\s+drum\s+(\S+)((?:\s+\d+)*)\s*$)");
  const std::string drums(text);
  std::smatch match;
  if (!std::regex_match(drums, match, kDrums)) {
    throw engine::ContentError(build.At(source, line),
                               "a drum pattern is a bar of d and z, then numbers");
  }
  const auto hits = std::ranges::count(match[1].str(), 'd');
  const std::string numbers = match[2];
  const auto count = std::ranges::count_if(engine::Split(numbers, ' '),
                                           [](std::string_view word) { return !word.empty(); });
  if (count != hits && count != 2 * hits) {
    throw engine::ContentError(
        build.At(source, line),
        fmt::format("the drum pattern has {} hits and {} numbers: give a drum for each hit, then "
                    "perhaps how hard each is hit",
                    hits, count));
  }
}

// The header fields that a tune needs before its notes, the one tune a file, and its drums.
void CheckTune(const Build& build, const std::string& source, const std::string& text) {
  const std::vector<std::string_view> lines = engine::Split(text, '\n');
  std::string fields;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.starts_with("%%MIDI drum ")) CheckDrums(build, source, static_cast<int>(i) + 1, line);
    if (line.size() < 2 || line[1] != ':' || !std::isupper(static_cast<unsigned char>(line[0]))) {
      continue;
    }
    if (line[0] == 'X' && fields.find('X') != std::string::npos) {
      throw engine::ContentError(build.At(source, static_cast<int>(i) + 1),
                                 "a second tune: a file holds one");
    }
    fields += line[0];
  }
  for (const char field : std::string_view("XTMLQK")) {
    if (fields.find(field) == std::string::npos) {
      throw engine::ContentError(build.At(source, 1),
                                 fmt::format("the tune has no {}: field", field));
    }
  }
}

// Brings the loop to the loudness with its peaks held under the ceiling. Holding them takes some
// loudness, which the next round gives back, until what is missing no longer counts.
void Master(Stereo& sound) {
  constexpr int kRounds = 4;
  constexpr double kCloseEnough = 0.1;
  double limited = 0;
  for (int round = 0; round < kRounds; ++round) {
    const double missing = kLoudness - IntegratedLoudness(sound);
    if (round > 0 && missing < kCloseEnough) break;
    Amplify(sound, missing);
    limited += LimitPeaks(sound, kPeakCeiling);
  }
  if (limited > kMostLimiting) {
    throw std::runtime_error(fmt::format(
        "the tune peaks too far above its loudness: at {} LUFS its peaks would be held {:.1f} dB "
        "down; soften its loudest notes or thicken its quiet ones",
        kLoudness, limited));
  }
  // What the held gain lets through between samples.
  Amplify(sound, std::min(0.0, kPeakCeiling - TruePeak(sound)));
  const double loudness = IntegratedLoudness(sound);
  if (kLoudness - loudness > kLoudnessTolerance) {
    throw std::runtime_error(fmt::format(
        "the tune comes out at {:.1f} LUFS, under its peaks; soften its loudest notes", loudness));
  }
}

void CompilePiece(Build& build, const std::string& source) {
  const std::string text = build.Read(source);
  CheckTune(build, source, text);
  if (!std::filesystem::exists(kSoundFont)) {
    throw std::runtime_error(fmt::format("{} is missing: install fluid-soundfont-gm", kSoundFont));
  }

  const engine::TemporaryFolder work;
  const std::string midi = work.Path() + "/tune.mid";
  const std::string rendering = work.Path() + "/rendering.wav";
  const std::string loop = work.Path() + "/loop.wav";
  const std::string clip = work.Path() + "/clip.ogg";
  const std::string transcript = work.Path() + "/transcript";
  const std::string commands = work.Path() + "/commands";
  engine::ReplaceFile(commands, SynthCommands());

  const int status = RunProgram({"abc2midi", build.SourcePath(source), "-o", midi}, transcript);
  const TuneFault fault = FirstTuneFault(engine::ReadFile(transcript).value_or(""));
  if (!fault.reason.empty()) {
    throw engine::ContentError(build.At(source, std::max(1, fault.line)), fault.reason);
  }
  const std::optional<std::string> midiBytes = engine::ReadFile(midi);
  if (status != 0 || !midiBytes) throw std::runtime_error("abc2midi made no MIDI of the tune");
  const MidiLength length = ReadMidiLength(*midiBytes);
  if (length.bars == 0) throw std::runtime_error("the tune has no bars");

  std::vector<std::string> synth{"fluidsynth", "-n",
                                 "-i",         "-q",
                                 "-f",         commands,
                                 "-F",         rendering,
                                 "-T",         "wav",
                                 "-O",         "float",
                                 "-r",         std::to_string(Stereo::kRate),
                                 "-g",         std::string(kSynthGain)};
  for (const std::string_view setting : {kRoomSize, kRoomDamping, kRoomLevel}) {
    synth.insert(synth.end(), {"-o", std::string(setting)});
  }
  synth.insert(synth.end(), {std::string(kSoundFont), midi});
  if (RunProgram(synth, transcript) != 0) {
    throw std::runtime_error("fluidsynth could not render the tune: " +
                             engine::ReadFile(transcript).value_or(""));
  }
  const auto frames =
      static_cast<size_t>(std::lround(length.bars * length.barSeconds * Stereo::kRate));
  // A rendering in floats runs to more than the usual limit on what is read.
  constexpr std::size_t kLargestRendering = std::size_t{1} << 30;
  const std::string wav = engine::ReadFile(rendering, nullptr, kLargestRendering).value_or("");
  Stereo sound = FoldLoop(ReadWav(wav), frames);
  MonoBass(sound, kMonoBelow);
  ShelveBass(sound, kBassShelf, kBassLift);
  Master(sound);
  engine::ReplaceFile(loop, WavBytes(sound));

  if (RunProgram({"oggenc", "-Q", "-q", std::string(kQuality), "-o", clip, loop}, transcript) !=
      0) {
    throw std::runtime_error("oggenc could not encode the tune: " +
                             engine::ReadFile(transcript).value_or(""));
  }
  const std::string name = std::filesystem::path(source).stem();
  build.Write(fmt::format("{}{}.ogg", kOutputFolder, name), engine::ReadFile(clip).value());
}

// The tools' versions and the soundfont's size, so that an upgrade of either renders the music
// again. A tool that is missing adds nothing: each piece then says that it cannot run it.
std::string ToolVersions() {
  const engine::TemporaryFolder work;
  const std::string transcript = work.Path() + "/version";
  std::string versions;
  for (const std::vector<std::string>& asking : {std::vector<std::string>{"abc2midi", "-ver"},
                                                 {"fluidsynth", "--version"},
                                                 {"oggenc", "--version"}}) {
    try {
      RunProgram(asking, transcript);
      versions += engine::ReadFile(transcript).value_or("");
    } catch (const std::runtime_error&) {
      continue;
    }
  }
  std::error_code missing;
  return versions + std::to_string(std::filesystem::file_size(kSoundFont, missing));
}

}  // namespace

void CompileMusic(Build& build) {
  const std::vector<std::string> sources = build.Sources(kFolder, ".abc");
  if (sources.empty()) return;
  const std::string recipe = kRecipe + ToolVersions();
  // Each rendering holds the soundfont, some 150 MB.
  constexpr unsigned kWorkers = 4;
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  while (workers.size() < std::min(kWorkers, std::max(1U, std::thread::hardware_concurrency()))) {
    workers.emplace_back([&] {
      for (size_t i = next++; i < sources.size(); i = next++) {
        build.Derive({sources[i]}, recipe, [&] { CompilePiece(build, sources[i]); });
      }
    });
  }
}

}  // namespace content
