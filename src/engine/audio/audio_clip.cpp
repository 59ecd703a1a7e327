/*
 * Finds a clip's bytes on disk and turns them into samples when they are first asked for. The
 * samples then take the bytes' place, so IsOgg answers false from then on.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

namespace engine {

Asset<AudioClip> AudioClip::Load(const std::string& path) {
  // With both files there, the .ogg wins; null comes back when neither can be read.
  for (const char* extension : {".ogg", ".wav"}) {
    if (auto encoded = Singleton<Resources>().Read(path + extension)) {
      return std::make_shared<AudioClip>(AudioClip{path, std::move(*encoded)});
    }
  }
  return nullptr;
}

std::shared_ptr<const std::vector<std::int16_t>> AudioClip::Decoded() const {
  if (decoded) return decoded;
  // Closed here: the mixer forgets to when the file is too short to be a sound.
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(
      SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_RWclose);
  const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV_RW(file.get(), 0),
                                                               Mix_FreeChunk);
  const std::span samples = chunk ? std::span(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                                              chunk->alen / sizeof(std::int16_t))
                                  : std::span<const std::int16_t>();
  // A failed decoding is kept too, as an empty vector, so it is not tried again.
  decoded = std::make_shared<const std::vector<std::int16_t>>(samples.begin(), samples.end());
  // The swap frees the memory, which clear() need not do.
  std::string().swap(encoded);
  return decoded;
}

}  // namespace engine
