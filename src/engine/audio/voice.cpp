#include "engine/audio/voice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMostVoices = 32;
constexpr float kLowestPitch = 0.1f;

// Empty when the clip cannot be decoded.
std::vector<std::int16_t> Decode(const AudioClip& clip, float pitch) {
  // Closed here: the mixer forgets to when the file is too short to be a sound.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(
      SDL_RWFromConstMem(clip.encoded.data(), static_cast<int>(clip.encoded.size())), SDL_RWclose);
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> decoded(Mix_LoadWAV_RW(file.get(), 0),
                                                                 Mix_FreeChunk);
  if (!decoded) return {};
  const std::span source(reinterpret_cast<const std::int16_t*>(decoded->abuf),
                         decoded->alen / sizeof(std::int16_t));
  std::vector<std::int16_t> samples;
  for (std::size_t frame = 0;; ++frame) {
    const double position = static_cast<double>(frame) * std::max(pitch, kLowestPitch);
    const std::size_t first = static_cast<std::size_t>(position) * kSpeakers;
    if (first + kSpeakers > source.size()) return samples;
    const auto speakers = source.subspan(first, kSpeakers);
    samples.insert(samples.end(), speakers.begin(), speakers.end());
  }
}

}  // namespace

class AudioDevice {
 public:
  AudioDevice() : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No change of format is allowed, so decoded clips are always 16-bit stereo.
    open_ = started_ && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames,
                                            nullptr, 0) == 0;
    if (open_) {
      Mix_AllocateChannels(kMostVoices);
    } else {
      LogWarning(fmt::format("There is no sound: {}", SDL_GetError()));
    }
  }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice() {
    if (open_) Mix_CloseAudio();
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open() const { return open_; }

 private:
  bool started_;
  bool open_ = false;
};

namespace {

// Voices share the device, so it closes after the last of them whatever the order of shutdown.
struct SharedDevice {
  std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>();
};

}  // namespace

Voice::Voice(const AudioClip& clip, bool loop, float pitch, float volume)
    : device_(Singleton<SharedDevice>().device) {
  if (!device_->Open()) return;
  samples_ = Decode(clip, pitch);
  if (!samples_.empty()) {
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()),
                               static_cast<Uint32>(std::span(samples_).size_bytes()));
  }
  if (chunk_) {
    SetVolume(volume);
    channel_ = Mix_PlayChannel(-1, chunk_, loop ? -1 : 0);
  }
  if (channel_ < 0) LogWarning(fmt::format("Cannot play \"{}\": {}", clip.name, SDL_GetError()));
}

Voice::~Voice() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

// A channel that fell silent may have gone to another voice.
bool Voice::Over() const {
  return channel_ < 0 || !Mix_Playing(channel_) || Mix_GetChunk(channel_) != chunk_;
}

void Voice::SetVolume(float volume) {
  if (chunk_) Mix_VolumeChunk(chunk_, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Voice::SetPaused(bool paused) {
  if (!Over()) paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
}

}  // namespace engine
