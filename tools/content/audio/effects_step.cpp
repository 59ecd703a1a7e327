/*
 * Compiles .sfx texts into WAV files. ReadEffect goes through a text line by line: a "voice" line
 * opens a voice, and other lines are looked up in Keys(), whose setters write into the latest
 * voice. Number, Note and WaveNamed throw a Fault without a position, which ReadEffect turns into
 * a ContentError with the line. A voice is checked as a whole once the next one begins or the text
 * ends, and CompileEffects passes the finished effect on to be rendered and encoded.
 */
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "engine/core/text.h"
#include "tools/content/audio/effects_synth.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using effects::Voice;
using effects::Wave;

// Change it with anything that changes how an effect sounds.
constexpr std::string_view kRecipe = "effects 2";
constexpr std::string_view kFolder = "audio/effects/";
constexpr std::string_view kEnding = ".sfx";
constexpr std::string_view kOutputFolder = "Sound/Effects/";

// Carries a reason only, as the code that throws it does not know the line. It must be caught in
// ReadEffect, where the line is known.
struct Fault {
  std::string reason;
};

double Number(std::string_view word, double lowest, double highest) {
  // "+12" reads better than "12" for a rise.
  const std::string_view digits = word.starts_with('+') ? word.substr(1) : word;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses trailing text such as "12hz". from_chars also accepts "inf" and "nan",
  // and a NaN would slip through the range check below, as both its comparisons are false.
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
    throw Fault{fmt::format("\"{}\" is not a number", word)};
  }
  if (value < lowest || value > highest) {
    throw Fault{fmt::format("{} is not between {} and {}", word, lowest, highest)};
  }
  return value;
}

// "C4", "F#3" or "Bb5", in hertz.
double Note(std::string_view name) {
  static const std::map<char, int> kLetters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                            {'G', 7}, {'A', 9}, {'B', 11}};
  const Fault fault{fmt::format("\"{}\" is not a note such as C4, F#3 or Bb5", name)};
  // Two characters at least, so that octave[0] below exists.
  if (name.size() < 2 || !kLetters.contains(name[0])) throw fault;
  int semitone = kLetters.at(name[0]);
  std::string_view octave = name.substr(1);
  if (octave[0] == '#' || octave[0] == 'b') {
    semitone += octave[0] == '#' ? 1 : -1;
    octave.remove_prefix(1);
  }
  // The size is tested first because "Cb" leaves nothing after its accidental.
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') throw fault;
  // A4 gives 12 * 5 + 9 = 69 and so 440 Hz. Bb3 gives 12 * 4 + 10 = 58, eleven semitones lower,
  // about 233 Hz.
  const int midi = 12 * (octave[0] - '0' + 1) + semitone;
  return 440 * std::exp2((midi - 69) / 12.0);
}

Wave WaveNamed(std::string_view name) {
  static const std::map<std::string_view, Wave> kWaves{{"sine", Wave::Sine},
                                                       {"triangle", Wave::Triangle},
                                                       {"square", Wave::Square},
                                                       {"saw", Wave::Saw},
                                                       {"noise", Wave::Noise}};
  const auto found = kWaves.find(name);
  if (found == kWaves.end()) {
    throw Fault{fmt::format("\"{}\" is no wave: sine, triangle, square, saw or noise", name)};
  }
  return found->second;
}

using Words = std::vector<std::string_view>;

// The words are views into the text, so they last only as long as it does. Counting \r as a blank
// lets files with Windows line ends through.
Words SplitWords(std::string_view text) {
  Words words;
  while (true) {
    const auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) return words;
    text.remove_prefix(begin);
    // The last word has no blank after it; find_first_of then returns npos, and the minimum brings
    // that down to the text's size.
    const auto end = std::min(text.find_first_of(" \t\r"), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

// How many values a key takes, and what it does with them. The setter indexes its words without
// checking, so the count must be tested before it is called.
struct Key {
  std::size_t fewest;
  std::size_t most;
  std::function<void(Voice&, const Words&)> set;
};

// Times in seconds, pitches in hertz or semitones.
const std::map<std::string_view, Key>& Keys() {
  constexpr double kTime = effects::kLongestSeconds;
  // Makes the entry for a plain time. The setter captures the member pointer by value, because it
  // outlives this call in the static map.
  const auto time = [](double Voice::* field) {
    return Key{1, 1, [field](Voice& v, const Words& w) { v.*field = Number(w[0], 0, kTime); }};
  };
  static const std::map<std::string_view, Key> kKeys{
      {"wave", {1, 1, [](Voice& v, const Words& w) { v.wave = WaveNamed(w[0]); }}},
      {"start", time(&Voice::start)},
      {"note", {1, 1, [](Voice& v, const Words& w) { v.pitch = Note(w[0]); }}},
      {"pitch", {1, 1, [](Voice& v, const Words& w) { v.pitch = Number(w[0], 20, 16000); }}},
      {"detune", {1, 1, [](Voice& v, const Words& w) { v.detune = Number(w[0], -100, 100); }}},
      {"attack", time(&Voice::attack)},
      {"decay", time(&Voice::decay)},
      {"sustain", {1, 1, [](Voice& v, const Words& w) { v.sustain = Number(w[0], 0, 1); }}},
      {"hold", time(&Voice::hold)},
      {"release", time(&Voice::release)},
      {"slide",
       {1, 2,
        [](Voice& v, const Words& w) {
          v.slide = Number(w[0], -48, 48);
          // Without a second value slideTime stays as it was; Semitones takes a time of zero as
          // the whole length of the voice.
          if (w.size() > 1) v.slideTime = Number(w[1], 0.001, kTime);
        }}},
      {"vibrato",
       {2, 2,
        [](Voice& v, const Words& w) {
          v.vibratoRate = Number(w[0], 0.1, 40);
          v.vibratoDepth = Number(w[1], 0, 12);
        }}},
      {"arpeggio",
       {2, 16,
        [](Voice& v, const Words& w) {
          v.arpeggioStep = Number(w[0], 0.005, kTime);
          // A second arpeggio line replaces the first and does not add to it. The minimum of two
          // values leaves at least one offset after the step.
          v.arpeggio.clear();
          for (std::size_t i = 1; i < w.size(); ++i) v.arpeggio.push_back(Number(w[i], -48, 48));
        }}},
      {"fm",
       {2, 2,
        [](Voice& v, const Words& w) {
          v.fmRatio = Number(w[0], 0.1, 16);
          v.fmIndex = Number(w[1], 0, 20);
        }}},
      {"duty", {1, 1, [](Voice& v, const Words& w) { v.duty = Number(w[0], 0.05, 0.95); }}},
      {"lowpass",
       {1, 2,
        [](Voice& v, const Words& w) {
          v.lowpass = Number(w[0], 20, 20000);
          // Zero stands for a cutoff that does not move. Writing it explicitly lets a later
          // lowpass line cancel an earlier sweep.
          v.lowpassEnd = w.size() > 1 ? Number(w[1], 20, 20000) : 0;
        }}},
      {"highpass", {1, 1, [](Voice& v, const Words& w) { v.highpass = Number(w[0], 20, 20000); }}},
      {"drive", {1, 1, [](Voice& v, const Words& w) { v.drive = Number(w[0], 0, 1); }}},
      {"gain", {1, 1, [](Voice& v, const Words& w) { v.gain = Number(w[0], 0.01, 4); }}},
  };
  return kKeys;
}

// A voice as written, with the line on which it begins.
struct WrittenVoice {
  int line;
  Voice voice;
  // These two flags record that a key was written, whatever its value: "fm 1 0" still counts as
  // modulated.
  bool pitched = false;
  bool modulated = false;
};

// Waits for the complete voice, because its keys may come in any order: an fm line may stand above
// the wave line that it depends on.
void CheckVoice(const WrittenVoice& written) {
  const Voice& voice = written.voice;
  if (voice.wave == Wave::Noise && written.pitched) throw Fault{"a noise voice has no pitch"};
  if (voice.wave != Wave::Noise && !written.pitched) throw Fault{"the voice has no note or pitch"};
  if (written.modulated && voice.wave != Wave::Sine) throw Fault{"fm needs a sine wave"};
  // An attack alone is not enough. Passing this also means a Length above the attack, and the
  // synth divides by that length.
  if (voice.Length() - voice.attack <= 0)
    throw Fault{"the voice has no length: give it a decay or a hold"};
}

effects::Effect ReadEffect(const Build& build, const std::string& source) {
  std::vector<WrittenVoice> voices;
  int line = 0;
  // Does not return. The code after each call relies on that, for instance when it uses a key that
  // has just been tested against end().
  const auto fail = [&](int at, const std::string& reason) {
    throw engine::ContentError(build.At(source, at), reason);
  };
  const auto check = [&](const WrittenVoice& written) {
    try {
      CheckVoice(written);
    } catch (const Fault& fault) {
      fail(written.line, fault.reason);
    }
  };
  // Must stay alive through the loop, since the lines and words are views into it.
  const std::string file = build.Read(source);
  for (const std::string_view text : engine::Split(file, '\n')) {
    ++line;
    const Words words = SplitWords(text.substr(0, text.find('#')));
    if (words.empty()) continue;
    if (words[0] == "voice") {
      if (words.size() > 1) fail(line, "a voice line says only \"voice\"");
      if (!voices.empty()) check(voices.back());
      voices.push_back({.line = line});
      continue;
    }
    const auto key = Keys().find(words[0]);
    if (key == Keys().end()) fail(line, fmt::format("unknown key \"{}\"", words[0]));
    if (voices.empty()) fail(line, "a voice begins with a line that says \"voice\"");
    // Drops the key itself, so that a setter's w[0] is the first value.
    const Words values(words.begin() + 1, words.end());
    if (values.size() < key->second.fewest || values.size() > key->second.most) {
      fail(line, key->second.fewest == key->second.most
                     ? fmt::format("{} takes {} value(s)", words[0], key->second.fewest)
                     : fmt::format("{} takes {} to {} values", words[0], key->second.fewest,
                                   key->second.most));
    }
    try {
      key->second.set(voices.back().voice, values);
    } catch (const Fault& fault) {
      fail(line, fault.reason);
    }
    voices.back().pitched |= words[0] == "note" || words[0] == "pitch";
    voices.back().modulated |= words[0] == "fm";
  }
  if (voices.empty()) fail(1, "the effect has no voice");
  check(voices.back());

  effects::Effect effect;
  for (const WrittenVoice& written : voices) effect.voices.push_back(written.voice);
  // The limit on single times does not cover this: a start, a decay and a hold may each be allowed
  // and still add up to too much.
  if (effect.Length() > effects::kLongestSeconds) {
    fail(1, fmt::format("the effect lasts {:.2f} s, and an effect lasts at most {} s",
                        effect.Length(), effects::kLongestSeconds));
  }
  return effect;
}

}  // namespace

void CompileEffects(Build& build) {
  for (const std::string& source : build.Sources(kFolder, kEnding)) {
    build.Derive({source}, kRecipe, [&] {
      // Cuts off folder and ending but keeps subfolders: "audio/effects/ui/click.sfx" becomes
      // "Sound/Effects/ui/click.wav".
      const std::string name =
          source.substr(kFolder.size(), source.size() - kFolder.size() - kEnding.size());
      build.Write(std::string(kOutputFolder) + name + ".wav",
                  effects::EncodeWav(effects::Render(ReadEffect(build, source))));
    });
  }
}

}  // namespace content
