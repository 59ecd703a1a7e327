#include "engine/audio/voice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
// Effects are made to peak at -3 dB and overlap often (a jump, a throw and a hit in one moment):
// at half their volume they stay well above the music, and the mix's limiter holds the moments
// where many meet.
constexpr float kEffectsVolume = 0.5f;
constexpr float kLowestPitch = 0.1f;

// The decoded clip played at another speed, each frame read between its two neighbours.
std::vector<std::int16_t> Resampled(std::span<const std::int16_t> source, float pitch) {
  const std::size_t frames = source.size() / kMixSpeakers;
  const double step = std::max(pitch, kLowestPitch);
  std::vector<std::int16_t> samples;
  samples.reserve(static_cast<std::size_t>(static_cast<double>(frames) / step + 1) * kMixSpeakers);
  for (std::size_t frame = 0;; ++frame) {
    const double position = static_cast<double>(frame) * step;
    const auto before = static_cast<std::size_t>(position);
    if (before >= frames) return samples;
    const std::size_t after = std::min(before + 1, frames - 1);
    const double share = position - static_cast<double>(before);
    for (int speaker = 0; speaker < kMixSpeakers; ++speaker) {
      const double a = source[before * kMixSpeakers + speaker];
      const double b = source[after * kMixSpeakers + speaker];
      samples.push_back(static_cast<std::int16_t>(std::lround(a + (b - a) * share)));
    }
  }
}

}  // namespace

class AudioDevice {
 public:
  AudioDevice() {
    if (!Engine::Current().Setup().sound && std::getenv("SDL_AUDIODRIVER") == nullptr) return;
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so decoded clips are always 16-bit stereo.
    open_ = started_ && Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixSpeakers, kBufferFrames,
                                            nullptr, 0) == 0;
    if (open_) {
      mix.emplace();
    } else {
      LogWarning(fmt::format("There is no sound: {}", SDL_GetError()));
    }
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice() {
    mix.reset();
    if (open_) Mix_CloseAudio();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() const { return open_; }

  std::optional<SoundMix> mix;

 private:
  bool started_ = false;
  bool open_ = false;
};

namespace {

// Voices share the device, so it closes after the last of them whatever the order of shutdown.
struct SharedDevice {
  std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>();
};

}  // namespace

Voice::Voice(const AudioClip& clip, bool loop, float pitch, float volume)
    : device_(Singleton<SharedDevice>().device), scale_(kEffectsVolume) {
  if (!device_->Open()) return;
  samples_ = clip.Decoded();
  if (pitch != 1 && !samples_->empty()) {
    samples_ = std::make_shared<const std::vector<std::int16_t>>(Resampled(*samples_, pitch));
  }
  if (samples_->empty()) {
    LogWarning(fmt::format("Cannot play \"{}\": {}", clip.name, SDL_GetError()));
    return;
  }
  track_ = device_->mix->Start(samples_, loop, Clamp01(volume) * scale_);
  if (!track_) LogWarning(fmt::format("Cannot play \"{}\": too many sounds at once", clip.name));
}

Voice::Voice(Asset<AudioClip> clip, bool loop, float volume, float fadeSeconds)
    : device_(Singleton<SharedDevice>().device) {
  if (device_->Open()) track_ = device_->mix->Start(std::move(clip), loop, volume, fadeSeconds);
}

Voice::~Voice() {
  if (track_) device_->mix->Release(*track_);
}

bool Voice::Over() const { return !track_ || device_->mix->Over(*track_); }

void Voice::SetVolume(float volume) {
  if (track_) device_->mix->SetVolume(*track_, Clamp01(volume) * scale_);
}

void Voice::SetPaused(bool paused) {
  if (track_) device_->mix->SetPaused(*track_, paused);
}

double Voice::Seconds() const {
  return samples_ ? static_cast<double>(samples_->size()) / (kMixSpeakers * kMixRate) : 0;
}

MixCost Voice::Cost() {
  const auto& device = Singleton<SharedDevice>().device;
  return device->mix ? device->mix->Cost() : MixCost{};
}

}  // namespace engine
