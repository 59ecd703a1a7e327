#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "framework/engine_names.h"

namespace quib {

// The sound of one object, which the player's sound switch silences. Until its first Play it has no
// source, and the operations on the source do nothing.
class AudioUnit : public Component {
 public:
  // For every live unit, and for those that get their source later.
  static void SetMuteAll(bool mute);
  // Gives the target a unit and loads a clip for it.
  static void Preload(Object& target, const std::string& path);
  // These two only give the target a unit; the second does not for an empty path.
  static AudioUnit& Play(Object& target, const Asset<AudioClip>& clip, bool loop, float volume);
  static Ref<AudioUnit> Play(Object& target, const std::string& path, bool isReset, bool loop,
                             float volume);

  void Play(Asset<AudioClip> audioClip, bool loop, float volume);
  // These two start nothing: with `isReset` they stop what is playing, once the clip is there.
  void Play(const std::string& path, bool isReset, bool loop, float volume);
  void Play(const Asset<AudioClip>& clip, bool isReset, bool loop, float volume);
  void Stop();
  void Pause();
  void Continue();

  bool Mute() const { return source_ && source_->Muted(); }
  void SetMute(bool mute);
  void SetPitch(float pitch);
  // Closes the fraction `duration` of the remaining gap every frame; 0 sets the volume at once.
  void SetVolume(float volume, float duration);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Load(const std::string& path, Action then);
  Routine ChangeVolume(float volume, float fraction);

  Ref<AudioSource> source_;
  RoutineHandle changeVolume_;
  std::string path_;
  Asset<AudioClip> clip_;
  bool isLoading_ = false;
};

}  // namespace quib
