/*
 * Runs audio programs outside this process and reads what such work leaves behind: complaints in a
 * transcript, the length of a MIDI file, the samples of a float WAV. RunProgram fills a transcript
 * file whose text FirstTuneFault can search; the other functions take a whole file as bytes in
 * memory. ReadWav and WavBytes are the two directions of one format, so their layouts must change
 * together. WAV fields are copied in the host's byte order, which must be little-endian, while
 * MidiReader builds its numbers byte by byte.
 */
#include "tools/content/audio/music_tools.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <cmath>
#include <cstring>
#include <regex>
#include <set>
#include <stdexcept>

extern char** environ;

namespace content {
namespace {

// A reader of big-endian MIDI bytes that throws at their end.
class MidiReader {
 public:
  explicit MidiReader(std::string_view bytes) : bytes_(bytes) {}

  bool AtEnd() const { return at_ >= bytes_.size(); }
  uint8_t Byte() {
    if (AtEnd()) throw std::runtime_error("the MIDI file ends early");
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  uint32_t Number(int bytes) {
    uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | Byte();
    return value;
  }
  // Seven bits a byte, highest first; a set top bit says that another byte follows. 0x81 0x48
  // gives 1 << 7 | 0x48 = 200. Four bytes hold at most 28 bits, so the value cannot overflow.
  uint32_t VariableNumber() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const uint8_t byte = Byte();
      value = value << 7 | (byte & 0x7f);
      if ((byte & 0x80) == 0) return value;
    }
    throw std::runtime_error("a MIDI number is too long");
  }
  std::string_view Take(size_t length) {
    // Compared with what is left, not as at_ + length, so that a huge length cannot wrap round.
    if (length > bytes_.size() - at_) throw std::runtime_error("the MIDI file ends early");
    const std::string_view taken = bytes_.substr(at_, length);
    at_ += length;
    return taken;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

constexpr uint8_t kMeta = 0xff;
constexpr uint8_t kTempo = 0x51;
constexpr uint8_t kMetre = 0x58;
// A metre's beat is at most a 64th note, 2 to the 6th.
constexpr int kFinestBeatNote = 6;

template <typename T>
void Put(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Get(std::string_view bytes, size_t at) {
  T value;
  if (at + sizeof value > bytes.size()) throw std::runtime_error("the WAV file ends early");
  // Copied, not cast, because a field may lie at an address that is not aligned for T.
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments, const std::string& transcript) {
  std::vector<char*> argv;
  // The pointers borrow the caller's strings. `arguments` must hold at least the program's name,
  // which becomes argv[0].
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, transcript.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the opening of stdout: stderr then shares that open file and its position, so
  // neither stream overwrites the other.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failure != 0) {
    throw std::runtime_error(fmt::format("cannot run {}: {} (is its package installed?)",
                                         arguments[0], strerror(failure)));
  }
  int status = 0;
  // A signal to this process can interrupt the wait, which is then taken up again.
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("lost " + arguments[0] + ": " + strerror(errno));
  }
  if (WIFSIGNALED(status)) {
    throw std::runtime_error(fmt::format("{} died on signal {}", arguments[0], WTERMSIG(status)));
  }
  return WEXITSTATUS(status);
}

TuneFault FirstTuneFault(const std::string& transcript) {
  static const std::regex kFault(R"((?:Error|Warning) in line-char (\d+)-\d+ : ([^\n]*))");
  static const std::regex kUnplaced(R"((?:Error|Warning)[^:\n]*: *([^\n]*))");
  std::smatch match;
  if (std::regex_search(transcript, match, kFault)) return {std::stoi(match[1]), match[2]};
  if (std::regex_search(transcript, match, kUnplaced)) return {0, match[1]};
  return {};
}

MidiLength ReadMidiLength(const std::string& bytes) {
  MidiReader file(bytes);
  if (file.Take(4) != "MThd" || file.Number(4) != 6) throw std::runtime_error("not a MIDI file");
  file.Number(2);
  const uint32_t tracks = file.Number(2);
  const uint32_t division = file.Number(2);
  if (division == 0 || (division & 0x8000) != 0) throw std::runtime_error("MIDI time in frames");

  // Sets, so a tempo or metre repeated in several tracks counts once and only a different one is
  // refused.
  std::set<uint32_t> tempos;
  std::set<std::pair<int, int>> metres;
  uint64_t end = 0;
  for (uint32_t t = 0; t < tracks; ++t) {
    if (file.Take(4) != "MTrk") throw std::runtime_error("a MIDI track is missing");
    // A reader of this track's bytes alone, so a broken event cannot run on into the next track.
    MidiReader track(file.Take(file.Number(4)));
    uint64_t tick = 0;
    uint8_t status = 0;
    while (!track.AtEnd()) {
      tick += track.VariableNumber();
      uint8_t byte = track.Byte();
      if (byte == kMeta) {
        const uint8_t type = track.Byte();
        // The event's data is taken whole, so whatever is not read below is still stepped over.
        MidiReader data(track.Take(track.VariableNumber()));
        if (type == kTempo) tempos.insert(data.Number(3));
        if (type == kMetre) {
          const int beats = data.Byte();
          const int beatNote = data.Byte();
          // The bound keeps the shift below small, and zero beats would make a bar of no ticks to
          // divide by.
          if (beats == 0 || beatNote > kFinestBeatNote) throw std::runtime_error("an odd metre");
          metres.insert({beats, 1 << beatNote});
        }
      } else if (byte == 0xf0 || byte == 0xf7) {
        track.Take(track.VariableNumber());
      } else {
        // Running status: an event may leave out its status byte and reuse the last one, and then
        // `byte` is already its first data byte.
        if ((byte & 0x80) != 0) {
          status = byte;
          byte = track.Byte();
        }
        if (status == 0) throw std::runtime_error("a MIDI event has no status");
        const uint8_t kind = status & 0xf0;
        // Program change (0xc0) and channel pressure (0xd0) carry one data byte, which is already
        // read; the others carry two.
        if (kind != 0xc0 && kind != 0xd0) track.Byte();
      }
      // Tracks play side by side, each from tick 0, so the longest one sets the end.
      end = std::max(end, tick);
    }
  }
  if (tempos.size() > 1 || metres.size() > 1) {
    throw std::runtime_error("the tempo or the metre changes: a loop keeps one of each");
  }
  // MIDI's defaults when a file names neither: 500000 microseconds a quarter, which is 120 a
  // minute, and 4/4.
  const double quarterSeconds = (tempos.empty() ? 500000 : *tempos.begin()) / 1e6;
  const auto [beats, beatNote] = metres.empty() ? std::pair{4, 4} : *metres.begin();
  // With 480 ticks a quarter, a bar of 6/8 is 480 * 4 * 6 / 8 = 1440 ticks, or 1.5 seconds at the
  // default tempo. An end at tick 11500 is 7.99 bars and rounds to 8.
  const double barTicks = division * 4.0 * beats / beatNote;
  return {static_cast<int>(std::lround(static_cast<double>(end) / barTicks)),
          barTicks / division * quarterSeconds};
}

Stereo ReadWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("not a WAV file");
  }
  // Set by a suitable "fmt " chunk, which must therefore come before "data".
  bool floats = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id(bytes.data() + at, 4);
    const auto size = Get<uint32_t>(bytes, at + 4);
    if (id == "fmt ") {
      const auto format = Get<uint16_t>(bytes, at + 8);
      floats = (format == 3 || format == 0xfffe) && Get<uint16_t>(bytes, at + 10) == 2 &&
               Get<uint32_t>(bytes, at + 12) == Stereo::kRate &&
               Get<uint16_t>(bytes, at + 22) == 32;
    } else if (id == "data") {
      if (!floats) throw std::runtime_error("the rendering is not stereo float at 44100 Hz");
      // The stated size is capped by the bytes present, then cut to whole frames of two floats: 20
      // bytes give 2 frames, 4 samples.
      Stereo sound{std::vector<float>(std::min<size_t>(size, bytes.size() - at - 8) / 8 * 2)};
      std::memcpy(sound.samples.data(), bytes.data() + at + 8, sound.samples.size() * 4);
      return sound;
    }
    // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("the WAV file has no sound");
}

std::string WavBytes(const Stereo& sound) {
  const auto dataSize = static_cast<uint32_t>(sound.samples.size() * 4);
  std::string bytes = "RIFF";
  // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // header, then the samples.
  Put<uint32_t>(bytes, 36 + dataSize);
  bytes += "WAVEfmt ";
  Put<uint32_t>(bytes, 16);
  Put<uint16_t>(bytes, 3);
  Put<uint16_t>(bytes, 2);
  Put<uint32_t>(bytes, Stereo::kRate);
  Put<uint32_t>(bytes, Stereo::kRate * 8);
  Put<uint16_t>(bytes, 8);
  Put<uint16_t>(bytes, 32);
  bytes += "data";
  Put<uint32_t>(bytes, dataSize);
  bytes.append(reinterpret_cast<const char*>(sound.samples.data()), dataSize);
  return bytes;
}

}  // namespace content
