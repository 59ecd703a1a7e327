#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_source.h"
#include "framework/messages/model_base.h"

namespace quib {

enum class SoundEvent : std::uint8_t { MUTE_UPDATE };

// The player's two switches, for music and for sound, and a source for each to play through.
class SoundTool : public ModelBase<SoundEvent> {
 public:
  static constexpr char PREFS_KEY_SOUND_MUTE[] = "sound_mute";
  static constexpr char PREFS_KEY_MUSIC_MUTE[] = "music_mute";

  // Applies the stored switches.
  SoundTool();
  static SoundTool& inst() { return Singleton<SoundTool>(); }

  bool IsMusicMute() const { return music_->Muted(); }
  bool IsSoundMute() const { return effects_->Muted(); }
  // These two store the new state and raise MUTE_UPDATE.
  void SwitchMusicMute();
  void SwitchSoundMute();
  // These two only apply it. The sound switch also covers every AudioUnit and the buttons' click.
  void SetMusicMute(bool mute) { music_->SetMuted(mute); }
  void SetSoundMute(bool mute);

  // Loads the sounds of the interface, after which buttons click.
  void Init();
  // Empty for an id that the configuration lacks.
  static std::string GetResPath(int soundId);

  // None of these does anything while its switch is off.
  void PlaySoundEffect(const std::string& path, float volumeScale = 1);
  void PlaySoundEffect(const Asset<AudioClip>& audioClip, float volumeScale = 1);
  void PlayBGM(const std::string& path, float volume = 1);

  void StopBGM() { music_->Stop(); }
  void IsMusicPause(bool pause) { pause ? music_->Pause() : music_->Play(); }
  void IsSoundPause(bool pause) { pause ? effects_->Pause() : effects_->Play(); }

  const std::shared_ptr<const MixerGroup>& musicMixer() const { return music_->Group(); }
  const std::shared_ptr<const MixerGroup>& sfxMixer() const { return effects_->Group(); }
  void SetMusicMixer(std::shared_ptr<const MixerGroup> group) {
    music_->SetGroup(std::move(group));
  }
  void SetSfxMixer(std::shared_ptr<const MixerGroup> group) {
    effects_->SetGroup(std::move(group));
  }

  // Loaded by Init, for windows to open and close with.
  Asset<AudioClip> openAudio;
  Asset<AudioClip> closeAudio;

 private:
  void OnClickLoaded(Asset<AudioClip> clip);
  void PlayClick() { PlaySoundEffect(uiAudio_); }

  Ref<AudioSource> music_;
  Ref<AudioSource> effects_;
  Asset<AudioClip> uiAudio_;
};

}  // namespace quib
