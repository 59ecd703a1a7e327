#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"

namespace engine {

// An Ogg Vorbis or WAV file, as it is on disk. A clip played whole is decoded the first time and
// kept so, in place of the file; music is decoded from the file as it plays.
struct AudioClip {
  static Asset<AudioClip> Load(const std::string& path);

  // 16-bit stereo frames at the mix's rate; empty when the clip cannot be decoded. Only once the
  // mixer is open.
  std::shared_ptr<const std::vector<std::int16_t>> Decoded() const;
  bool IsOgg() const { return encoded.starts_with("OggS"); }

  std::string name;
  // Empty once decoded.
  mutable std::string encoded;
  mutable std::shared_ptr<const std::vector<std::int16_t>> decoded = nullptr;
};

}  // namespace engine
