#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// A mono WAV at 44100 Hz of so many samples, all of one value.
inline Asset<AudioClip> Tone(std::string name, std::uint32_t samples, std::int16_t value) {
  const auto le32 = [](std::uint32_t n) {
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                       static_cast<char>(n >> 24)};
  };
  using namespace std::string_literals;
  const std::uint32_t bytes = samples * 2;
  std::string wav = "RIFF" + le32(36 + bytes) +
                    "WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0"s +
                    "data" + le32(bytes);
  for (std::uint32_t i = 0; i < samples; ++i) {
    wav += static_cast<char>(value & 0xff);
    wav += static_cast<char>((value >> 8) & 0xff);
  }
  return std::make_shared<AudioClip>(AudioClip{std::move(name), std::move(wav)});
}

// 1024 samples, all of the value 0x4040.
inline Asset<AudioClip> Hum() { return Tone("hum", 1024, 0x4040); }

}  // namespace engine
