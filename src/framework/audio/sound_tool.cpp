#include "framework/audio/sound_tool.h"

#include "engine/host/preferences.h"
#include "engine/widgets/stage.h"
#include "framework/audio/audio_unit.h"
#include "framework/res/res.h"
#include "framework/wiring.h"

namespace quib {
namespace {

// Ids of the configuration's sound table.
constexpr int kSoundClick = 27;
constexpr int kSoundWindowClose = 28;
constexpr int kSoundWindowOpen = 29;

bool StoredAsMuted(std::string_view key) { return Singleton<Preferences>().GetInt(key) == 1; }

void StoreMuted(std::string_view key, bool muted) {
  Singleton<Preferences>().SetInt(key, muted ? 1 : 0);
}

void LoadClip(const std::string& path, Delegate<Asset<AudioClip>> loaded) {
  Res::GetSingleton().LoadAsync<AudioClip>(path, std::move(loaded), Res::GROUP_SOUND);
}

}  // namespace

SoundTool::SoundTool() {
  Object& object = Object::Create("Sound");
  object.KeepAcrossScenes();
  music_ = object.Add<AudioSource>();
  effects_ = object.Add<AudioSource>();
  if (StoredAsMuted(PREFS_KEY_MUSIC_MUTE)) SwitchMusicMute();
  if (StoredAsMuted(PREFS_KEY_SOUND_MUTE)) SwitchSoundMute();
}

void SoundTool::SwitchMusicMute() {
  SetMusicMute(!IsMusicMute());
  StoreMuted(PREFS_KEY_MUSIC_MUTE, IsMusicMute());
  SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::SwitchSoundMute() {
  SetSoundMute(!IsSoundMute());
  StoreMuted(PREFS_KEY_SOUND_MUTE, IsSoundMute());
  SendEvent(SoundEvent::MUTE_UPDATE);
}

void SoundTool::SetSoundMute(bool mute) {
  LogInfo(mute ? "True" : "False");
  effects_->SetVolume(mute ? 0 : 1);
  effects_->SetMuted(mute);
  AudioUnit::SetMuteAll(mute);
}

void SoundTool::Init() {
  LoadClip(GetResPath(kSoundClick), {this, &SoundTool::OnClickLoaded});
  LoadClip(GetResPath(kSoundWindowOpen),
           {this, [this](Asset<AudioClip> clip) { openAudio = std::move(clip); }});
  LoadClip(GetResPath(kSoundWindowClose),
           {this, [this](Asset<AudioClip> clip) { closeAudio = std::move(clip); }});
  SetSoundMute(StoredAsMuted(PREFS_KEY_SOUND_MUTE));
  SetMusicMute(StoredAsMuted(PREFS_KEY_MUSIC_MUTE));
}

void SoundTool::OnClickLoaded(Asset<AudioClip> clip) {
  if (!clip) return;
  uiAudio_ = std::move(clip);
  Singleton<Stage>().onButtonTap.Add({this, &SoundTool::PlayClick});
  SetSoundMute(StoredAsMuted(PREFS_KEY_SOUND_MUTE));
}

std::string SoundTool::GetResPath(int soundId) { return FrameworkWiring::Get().soundPath(soundId); }

void SoundTool::PlaySoundEffect(const std::string& path, float volumeScale) {
  if (IsSoundMute()) return;
  LoadClip(path, {this, [this, volumeScale](const Asset<AudioClip>& clip) {
                    PlaySoundEffect(clip, volumeScale);
                  }});
}

void SoundTool::PlaySoundEffect(const Asset<AudioClip>& audioClip, float volumeScale) {
  if (audioClip && !IsSoundMute()) effects_->PlayOnce(*audioClip, volumeScale);
}

void SoundTool::PlayBGM(const std::string& path, float volume) {
  if (path.empty() || IsMusicMute()) return;
  StopBGM();
  LoadClip(path, {this, [this, volume](Asset<AudioClip> clip) {
                    if (!clip) return;
                    music_->clip = std::move(clip);
                    music_->loop = true;
                    music_->SetVolume(volume);
                    music_->Play();
                  }});
}

}  // namespace quib
