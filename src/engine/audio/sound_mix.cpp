/*
 * Makes the whole mix on the mixer's thread from tracks that other threads start and steer. Start
 * prepares a decoder and adds a track; the setters only store what is wanted, and Mix moves the
 * gains toward it, sums the tracks as floats, limits the sum and writes it out as 16-bit. One
 * mutex guards the list and the tracks in it. Mix alone marks a track ended and drops it, while
 * the caller's pointer keeps it readable for Over. MixEnded closes the time that Mix opened, which
 * Cost reports.
 */
#include "engine/audio/sound_mix.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// A pause or a resume fades this fast, so that it does not click.
constexpr float kPauseSeconds = 0.02f;
// How long the limiter takes to let go after a peak: slow enough not to be heard.
constexpr double kLimiterReleaseSeconds = 0.15;
constexpr float kFullScale = 32768;

std::int64_t NowInNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Gives frames of 16-bit stereo, from where it stands, until the clip's end.
class Decoder {
 public:
  virtual ~Decoder() = default;
  // Fewer than asked only at the end.
  virtual int Read(std::int16_t* out, int frames) = 0;
  virtual void Rewind() = 0;
};

// Ogg Vorbis straight from the clip's bytes.
class OggDecoder final : public Decoder {
 public:
  // Keeps a reference, so the string must outlive the decoder and stay unchanged while it reads.
  explicit OggDecoder(const std::string& bytes) : bytes_(bytes) {
    const ov_callbacks callbacks{&ReadBytes, &SeekBytes, nullptr, &TellBytes};
    open_ = ov_open_callbacks(this, &file_, nullptr, 0, callbacks) == 0;
    if (!open_) return;
    const vorbis_info* info = ov_info(&file_, -1);
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
  }
  // The open file holds `this` for its callbacks, so a copy would read through the wrong object.
  OggDecoder(const OggDecoder&) = delete;
  OggDecoder& operator=(const OggDecoder&) = delete;
  ~OggDecoder() override {
    if (open_) ov_clear(&file_);
  }

  // Why it cannot be played, or empty.
  std::string Fault() const {
    if (!open_) return "it is no Ogg Vorbis";
    if (channels_ != 1 && channels_ != kMixSpeakers) return fmt::format("{} channels", channels_);
    // Nothing here resamples, so another rate would play at the wrong speed and pitch.
    if (rate_ != kMixRate) return fmt::format("{} Hz", rate_);
    return {};
  }

  int Read(std::int16_t* out, int frames) override {
    int done = 0;
    // One ov_read may give far less than asked, so it is repeated until the frames are full.
    while (done < frames) {
      const int bytes = (frames - done) * channels_ * static_cast<int>(sizeof(std::int16_t));
      char* into = reinterpret_cast<char*>(out + static_cast<std::ptrdiff_t>(done) * kMixSpeakers);
      int section = 0;
      // Asks for little-endian, 2-byte, signed samples.
      const long got = ov_read(&file_, into, bytes, 0, 2, 1, &section);
      // Zero is the end of the stream; an error, below zero, is taken for the end too.
      if (got <= 0) break;
      const int framesGot = static_cast<int>(got) / (channels_ * 2);
      if (channels_ == 1) {
        // Spread in place from the back, each sample to both speakers.
        std::int16_t* frame = out + static_cast<std::ptrdiff_t>(done) * kMixSpeakers;
        // Sample i goes to 2i and 2i + 1, never below i, so no sample is overwritten before it is
        // read. Of three, the last goes to 4 and 5, then the middle to 2 and 3, then the first to
        // 0 and 1.
        for (int i = framesGot - 1; i >= 0; --i) frame[2 * i] = frame[2 * i + 1] = frame[i];
      }
      done += framesGot;
    }
    return done;
  }

  void Rewind() override { ov_pcm_seek(&file_, 0); }

 private:
  // Follows fread: the result counts whole items, and 0 means the end.
  static size_t ReadBytes(void* into, size_t size, size_t count, void* self) {
    auto& decoder = *static_cast<OggDecoder*>(self);
    const size_t wanted = size * count;
    const size_t given = std::min(wanted, decoder.bytes_.size() - decoder.at_);
    std::memcpy(into, decoder.bytes_.data() + decoder.at_, given);
    decoder.at_ += given;
    return size == 0 ? 0 : given / size;
  }

  // Follows fseek: a place outside the bytes is refused and the position stays as it was.
  static int SeekBytes(void* self, ogg_int64_t offset, int whence) {
    auto& decoder = *static_cast<OggDecoder*>(self);
    const auto size = static_cast<ogg_int64_t>(decoder.bytes_.size());
    const ogg_int64_t from = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<ogg_int64_t>(decoder.at_)
                                                  : size;
    const ogg_int64_t to = from + offset;
    if (to < 0 || to > size) return -1;
    decoder.at_ = static_cast<size_t>(to);
    return 0;
  }

  static long TellBytes(void* self) {
    return static_cast<long>(static_cast<OggDecoder*>(self)->at_);
  }

  const std::string& bytes_;
  size_t at_ = 0;
  OggVorbis_File file_{};
  bool open_ = false;
  int channels_ = 0;
  int rate_ = 0;
};

// Any other clip, decoded whole once.
class WholeDecoder final : public Decoder {
 public:
  explicit WholeDecoder(std::shared_ptr<const std::vector<std::int16_t>> samples)
      : samples_(std::move(samples)) {}

  int Read(std::int16_t* out, int frames) override {
    // `at_` counts samples, not frames: with 1000 samples and `at_` at 800, 100 frames are left.
    const std::size_t left = (samples_->size() - at_) / kMixSpeakers;
    const auto given = std::min(static_cast<std::size_t>(frames), left);
    std::copy_n(samples_->begin() + static_cast<std::ptrdiff_t>(at_), given * kMixSpeakers, out);
    at_ += given * kMixSpeakers;
    return static_cast<int>(given);
  }

  void Rewind() override { at_ = 0; }

 private:
  std::shared_ptr<const std::vector<std::int16_t>> samples_;
  std::size_t at_ = 0;
};

// Moves toward the target by at most `step`.
float Approach(float value, float target, float step) {
  // Stops exactly on the target, which Mix relies on when it compares gains with 0.
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

void MixCall(void* mix, Uint8* stream, int bytes) {
  static_cast<SoundMix*>(mix)->Mix(reinterpret_cast<std::int16_t*>(stream),
                                   bytes / (kMixSpeakers * 2));
}

void MixEndedCall(void* mix, Uint8* /*stream*/, int /*bytes*/) {
  static_cast<SoundMix*>(mix)->MixEnded();
}

}  // namespace

struct SoundMix::Track {
  // Declared before the decoder and so destroyed after it, since an OggDecoder reads the clip's
  // own bytes.
  Asset<AudioClip> clip;
  std::unique_ptr<Decoder> decoder;
  bool loop = false;
  float volume = 1;
  // Every fade, however far it goes, takes this many frames; none with 0.
  float fadeFrames = 0;
  // The gain that the fade under way goes to, and its change a frame.
  float fadeTarget = -1;
  float fadeStep = 1;
  float gain = 0;
  bool paused = false;
  float pauseGain = 1;
  bool released = false;
  bool ended = false;
};

SoundMix::SoundMix() : limiter_(kMixCeiling, kLimiterReleaseSeconds, kMixRate) {
  // Hooked last, when all members are built, because the mixer's thread may call at once.
  Mix_HookMusic(&MixCall, this);
  Mix_SetPostMix(&MixEndedCall, this);
}

SoundMix::~SoundMix() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HookMusic(nullptr, nullptr);
}

std::shared_ptr<SoundMix::Track> SoundMix::Start(Asset<AudioClip> clip, bool loop, float volume,
                                                 float fadeSeconds) {
  auto track = std::make_shared<Track>();
  if (clip->IsOgg()) {
    auto ogg = std::make_unique<OggDecoder>(clip->encoded);
    if (const std::string fault = ogg->Fault(); !fault.empty()) {
      LogWarning(fmt::format("Cannot play \"{}\": {}", clip->name, fault));
      return nullptr;
    }
    track->decoder = std::move(ogg);
  } else {
    auto samples = clip->Decoded();
    if (samples->empty()) {
      LogWarning(fmt::format("Cannot play \"{}\": {}", clip->name, SDL_GetError()));
      return nullptr;
    }
    track->decoder = std::make_unique<WholeDecoder>(std::move(samples));
  }
  track->clip = std::move(clip);
  track->loop = loop;
  track->volume = volume;
  // Half a second makes 22050 frames; a negative time counts as no fade.
  track->fadeFrames = std::max(fadeSeconds, 0.0f) * kMixRate;
  track->gain = fadeSeconds > 0 ? 0 : volume;
  // Locked only now, so that opening or decoding a clip does not hold up the mixer's thread.
  const std::scoped_lock lock(mutex_);
  tracks_.push_back(track);
  return track;
}

std::shared_ptr<SoundMix::Track> SoundMix::Start(
    std::shared_ptr<const std::vector<std::int16_t>> frames, bool loop, float volume) {
  auto track = std::make_shared<Track>();
  track->decoder = std::make_unique<WholeDecoder>(std::move(frames));
  track->loop = loop;
  track->volume = track->gain = volume;
  const std::scoped_lock lock(mutex_);
  // Music and paused tracks count here too, but the other Start has no such limit, so music is not
  // turned away.
  if (tracks_.size() >= kMostTracks) return nullptr;
  tracks_.push_back(track);
  return track;
}

void SoundMix::SetVolume(Track& track, float volume) {
  const std::scoped_lock lock(mutex_);
  track.volume = volume;
}

void SoundMix::SetPaused(Track& track, bool paused) {
  const std::scoped_lock lock(mutex_);
  track.paused = paused;
}

void SoundMix::Release(Track& track) {
  const std::scoped_lock lock(mutex_);
  track.released = true;
}

bool SoundMix::Over(const Track& track) {
  const std::scoped_lock lock(mutex_);
  return track.ended;
}

MixCost SoundMix::Cost() const {
  return {static_cast<double>(mixNanoseconds_) * 1e-9,
          static_cast<double>(mixedFrames_) / kMixRate};
}

void SoundMix::Mix(std::int16_t* out, int frames) {
  mixStartedAt_ = NowInNanoseconds();
  mixedFrames_ += frames;
  // Held to the end of the mix, decoding included, so a setter may wait that long.
  const std::scoped_lock lock(mutex_);
  const auto samples = static_cast<std::size_t>(frames) * kMixSpeakers;
  decoded_.resize(samples);
  sum_.assign(samples, 0);
  // What the mixer already has in the buffer joins the sum, and so goes through the limiter as
  // well.
  for (std::size_t at = 0; at < samples; ++at) sum_[at] = static_cast<float>(out[at]) / kFullScale;
  // 0.02 s at 44100 Hz is 882 frames from full to silent.
  constexpr float kPauseStep = 1 / (kPauseSeconds * kMixRate);
  for (const std::shared_ptr<Track>& track : tracks_) {
    Track& t = *track;
    if (t.paused && t.pauseGain == 0) {
      // Let go while held: it would only fade out where nobody hears it.
      if (t.released) t.ended = true;
      // The decoder is not read while held, so the track later goes on from where it stopped.
      continue;
    }
    int got = t.decoder->Read(decoded_.data(), frames);
    // A clip shorter than the buffer goes round several times: 1000 frames fill 2400 as 1000, 1000
    // and 400.
    while (got < frames && t.loop) {
      t.decoder->Rewind();
      const int more =
          t.decoder->Read(decoded_.data() + static_cast<std::ptrdiff_t>(got) * 2, frames - got);
      // A clip that gives nothing even from its start would otherwise loop forever.
      if (more == 0) break;
      got += more;
    }
    const float target = t.released ? 0 : t.volume;
    // The step is set once for each new target, from where the gain stands: 0.2 to 0.8 over 22050
    // frames is 0.6 / 22050 a frame. A fade turned midway takes the full time again. The initial
    // -1 matches no volume from 0 up, so the first pass sets the step.
    if (target != t.fadeTarget) {
      t.fadeTarget = target;
      t.fadeStep = t.fadeFrames > 0 ? std::abs(target - t.gain) / t.fadeFrames : 1;
    }
    for (int frame = 0; frame < got; ++frame) {
      t.gain = Approach(t.gain, target, t.fadeStep);
      // Kept apart from the volume's gain, so that a pause leaves the fade's target and step
      // alone.
      t.pauseGain = Approach(t.pauseGain, t.paused ? 0 : 1, kPauseStep);
      const float gain = t.gain * t.pauseGain / kFullScale;
      for (int speaker = 0; speaker < kMixSpeakers; ++speaker) {
        const std::size_t at = static_cast<std::size_t>(frame) * kMixSpeakers + speaker;
        sum_[at] += static_cast<float>(decoded_[at]) * gain;
      }
    }
    // Still short after the loop above means that the clip has run out.
    if (got < frames || (t.released && t.gain == 0)) t.ended = true;
  }
  std::erase_if(tracks_, [](const std::shared_ptr<Track>& track) { return track->ended; });
  // Runs without tracks too, so that the frames it holds back still come out; it delays the mix by
  // 232 frames, about 5 ms.
  limiter_.Process(sum_);
  for (std::size_t at = 0; at < samples; ++at) {
    // Rounded to the nearest, away from zero at halves.
    const float sample = std::clamp(sum_[at] * kFullScale, -kFullScale, kFullScale - 1);
    // The cast cuts toward zero, so the half added first makes it round: 2.6 becomes 3.1, then 3.
    // The clamp keeps 1.0 at 32767 instead of overflowing.
    out[at] = static_cast<std::int16_t>(sample + (sample < 0 ? -0.5f : 0.5f));
  }
}

void SoundMix::MixEnded() { mixNanoseconds_ += NowInNanoseconds() - mixStartedAt_; }

}  // namespace engine
