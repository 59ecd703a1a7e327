#pragma once

#include <string>

#include "engine/resources/resources.h"

namespace engine {

// An Ogg Vorbis or WAV file, as it is on disk. It is decoded when played.
struct AudioClip {
  static Asset<AudioClip> Load(const std::string& path);

  std::string name;
  std::string encoded;
};

}  // namespace engine
