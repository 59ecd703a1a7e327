#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "framework/messages/model_base.h"

namespace quib {

enum class SoundEvent : std::uint8_t { MUTE_UPDATE };

// What holds music and effects still; any one of them does, but the pause window holds only the
// music.
enum class SoundHold : std::uint8_t { PauseWindow = 1, Background = 2, Advertisement = 4 };

// The player's two switches, for music and for sound, and a source for each to play through.
// Music cross-fades from piece to piece; effects are loaded by Init and kept.
class SoundTool : public ModelBase<SoundEvent> {
 public:
  static constexpr char PREFS_KEY_SOUND_MUTE[] = "sound_mute";
  static constexpr char PREFS_KEY_MUSIC_MUTE[] = "music_mute";
  static constexpr float kMusicFadeSeconds = 0.5f;

  // Applies the stored switches.
  SoundTool();
  static SoundTool& inst() { return Singleton<SoundTool>(); }

  bool IsMusicMute() const { return music_->Muted(); }
  bool IsSoundMute() const { return effects_->Muted(); }
  // These two store the new state and raise MUTE_UPDATE.
  void SwitchMusicMute();
  void SwitchSoundMute();
  // These two only apply it, at once: music turned on plays the piece last asked for. The sound
  // switch also covers every AudioUnit and the buttons' click.
  void SetMusicMute(bool mute);
  void SetSoundMute(bool mute);

  // Loads the sounds of the interface, after which buttons click, and every effect of the table.
  void Init();
  // Empty for an id that the configuration lacks.
  static std::string GetResPath(int soundId);

  // By the sound table's id. An effect at `pitchScale`; music at the row's volume.
  void PlaySoundEffect(int soundId, float pitchScale = 1);
  void PlayBGM(int soundId);
  // The effect once, each a semitone higher than the last while they follow one another quickly.
  void PlayRisingEffect(int soundId);
  // The music steps back for the effect and is back in full as it ends.
  void PlayJingle(int soundId);

  // None of these does anything while its switch is off, but the music asked for is remembered.
  void PlaySoundEffect(const std::string& path, float volumeScale = 1);
  void PlaySoundEffect(const Asset<AudioClip>& audioClip, float volumeScale = 1);
  void PlayBGM(const std::string& path, float volume = 1);

  // Fades the music out; the piece asked for is forgotten.
  void StopBGM();
  void IsMusicPause(bool pause);
  void IsSoundPause(bool pause);
  void Hold(SoundHold reason, bool held);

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
  void OnAdsWatchChange(bool showing) { Hold(SoundHold::Advertisement, showing); }
  void StartMusic(Asset<AudioClip> clip);
  void ApplyHolds();

  Ref<AudioSource> music_;
  Ref<AudioSource> effects_;
  Asset<AudioClip> uiAudio_;
  std::map<int, Asset<AudioClip>> effectClips_;
  // The piece last asked for, whether or not the switch lets it play.
  std::string musicPath_;
  float musicVolume_ = 1;
  std::uint8_t holds_ = 0;
  RoutineHandle musicReturn_;
  double risingAt_ = -1;
  int risingStep_ = 0;
};

}  // namespace quib
