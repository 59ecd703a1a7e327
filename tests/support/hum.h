#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

// 1024 mono samples at 44100 Hz, all of the value 0x4040.
inline Asset<AudioClip> Hum() {
  using namespace std::string_literals;
  const std::string header =
      "RIFF\x24\x08\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"
      "data\0\x08\0\0"s;
  return std::make_shared<AudioClip>(AudioClip{"hum", header + std::string(2048, '\x40')});
}

}  // namespace engine
