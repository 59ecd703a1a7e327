#include "engine/audio/audio_clip.h"

namespace engine {

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  for (const char* extension : {".ogg", ".wav"}) {
    if (auto encoded = Singleton<Resources>().Read(path + extension)) {
      return std::make_shared<AudioClip>(AudioClip{path, std::move(*encoded)});
    }
  }
  return nullptr;
}

}  // namespace engine
