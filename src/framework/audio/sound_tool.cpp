#include "framework/audio/sound_tool.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/host/preferences.h"
#include "engine/widgets/stage.h"
#include "framework/audio/audio_unit.h"
#include "framework/messages/message.h"
#include "framework/res/res.h"
#include "framework/wiring.h"

namespace quib {
namespace {

// Ids of the configuration's sound table.
constexpr int kSoundClick = 27;
constexpr int kSoundWindowClose = 28;
constexpr int kSoundWindowOpen = 29;

// A rising effect climbs while each follows the last within this time, up to an octave.
constexpr double kRisingGapSeconds = 0.4;
constexpr int kRisingSteps = 12;
// Under a jingle the music steps back this far, so that the jingle stands clear and no silence
// falls between its last chord and the music's return.
constexpr float kJingleDuck = 0.2f;
// The music is mastered to -18 LUFS with its peaks under -5 dBTP, the effects to peaks of -3 dBFS.
// So mixed, a level sounds near -18 LUFS with its peaks under -1 dBTP, and each effect stands above
// the music in its band.
constexpr float kMusicLevel = 0.8f;
constexpr float kEffectsLevel = 0.95f;

bool StoredAsMuted(std::string_view key) { return Singleton<Preferences>().GetInt(key) == 1; }

void StoreMuted(std::string_view key, bool muted) {
  Singleton<Preferences>().SetInt(key, muted ? 1 : 0);
}

void LoadClip(const std::string& path, Delegate<Asset<AudioClip>> loaded) {
  Res::GetSingleton().LoadAsync<AudioClip>(path, std::move(loaded), Res::GROUP_SOUND);
}

// The first row with that id; with `effect`, the first such effect.
std::optional<SoundRecord> FindSound(int soundId, bool effect = false) {
  for (SoundRecord& sound : FrameworkWiring::Get().sounds()) {
    if (sound.soundId == soundId && !(effect && sound.isMusic)) return std::move(sound);
  }
  return std::nullopt;
}

Routine ReturnAfter(double seconds, Ref<AudioSource> music, float volume) {
  co_await RealSeconds{static_cast<float>(seconds)};
  if (music) music->SetVolume(volume);
}

}  // namespace

SoundTool::SoundTool() {
  Object& object = Object::Create("Sound");
  object.KeepAcrossScenes();
  music_ = object.Add<AudioSource>();
  effects_ = object.Add<AudioSource>();
  music_->streamed = true;
  music_->loop = true;
  music_->fadeSeconds = kMusicFadeSeconds;
  SetMusicMixer(std::make_shared<MixerGroup>(MixerGroup{kMusicLevel}));
  SetSfxMixer(std::make_shared<MixerGroup>(MixerGroup{kEffectsLevel}));
  if (StoredAsMuted(PREFS_KEY_MUSIC_MUTE)) SwitchMusicMute();
  if (StoredAsMuted(PREFS_KEY_SOUND_MUTE)) SwitchSoundMute();
  Message::AddListener(MsgType::ADS_WATCH_CHANGE, {this, &SoundTool::OnAdsWatchChange});
  Engine::Current().onPause.Add(
      {this, [this](bool paused) { Hold(SoundHold::Background, paused); }});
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

void SoundTool::SetMusicMute(bool mute) {
  if (mute == IsMusicMute()) return;
  music_->SetMuted(mute);
  if (mute) {
    music_->Stop();
  } else {
    PlayBGM(musicPath_, musicVolume_);
  }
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
  // Only the first effect of an id is played, so a later row with the same id must not replace it.
  std::set<int> listed;
  for (const SoundRecord& sound : FrameworkWiring::Get().sounds()) {
    if (sound.isMusic || !listed.insert(sound.soundId).second ||
        effectClips_.contains(sound.soundId)) {
      continue;
    }
    LoadClip(sound.resPath, {this, [this, id = sound.soundId](Asset<AudioClip> clip) {
                               if (clip) effectClips_[id] = std::move(clip);
                             }});
  }
  SetSoundMute(StoredAsMuted(PREFS_KEY_SOUND_MUTE));
  SetMusicMute(StoredAsMuted(PREFS_KEY_MUSIC_MUTE));
}

void SoundTool::OnClickLoaded(Asset<AudioClip> clip) {
  if (!clip) return;
  uiAudio_ = std::move(clip);
  Singleton<Stage>().onButtonTap.Add({this, &SoundTool::PlayClick});
  SetSoundMute(StoredAsMuted(PREFS_KEY_SOUND_MUTE));
}

std::string SoundTool::GetResPath(int soundId) {
  const auto sound = FindSound(soundId);
  return sound ? sound->resPath : std::string();
}

void SoundTool::PlaySoundEffect(int soundId, float pitchScale) {
  if (IsSoundMute()) return;
  const auto sound = FindSound(soundId, true);
  if (!sound) return;
  if (const auto kept = effectClips_.find(soundId); kept != effectClips_.end()) {
    effects_->PlayOnce(*kept->second, sound->volume, pitchScale);
    return;
  }
  // Not loaded by Init, or not yet.
  LoadClip(sound->resPath, {this, [this, soundId, pitchScale](Asset<AudioClip> clip) {
                              if (!clip) return;
                              effectClips_[soundId] = clip;
                              PlaySoundEffect(soundId, pitchScale);
                            }});
}

void SoundTool::PlayRisingEffect(int soundId) {
  const double now = Time().unscaledNow;
  risingStep_ = now - risingAt_ <= kRisingGapSeconds ? std::min(risingStep_ + 1, kRisingSteps) : 0;
  risingAt_ = now;
  PlaySoundEffect(soundId, std::exp2(static_cast<float>(risingStep_) / 12));
}

void SoundTool::PlayJingle(int soundId) {
  const auto sound = FindSound(soundId, true);
  const auto kept = effectClips_.find(soundId);
  if (!sound || kept == effectClips_.end() || IsSoundMute()) return;
  const double seconds = effects_->PlayOnce(*kept->second, sound->volume);
  if (seconds <= 0) return;
  music_->SetVolume(musicVolume_ * kJingleDuck);
  // Back in full as the jingle ends, so that its last chord rings into the music.
  musicReturn_ = music_->StartRoutine(
      ReturnAfter(std::max(0.0, seconds - kMusicFadeSeconds), music_, musicVolume_));
}

void SoundTool::PlaySoundEffect(const std::string& path, float volumeScale) {
  if (IsSoundMute()) return;
  LoadClip(path, {this, [this, volumeScale](const Asset<AudioClip>& clip) {
                    PlaySoundEffect(clip, volumeScale);
                  }});
}

void SoundTool::PlaySoundEffect(const Asset<AudioClip>& audioClip, float volumeScale) {
  if (audioClip && !IsSoundMute()) effects_->PlayOnce(*audioClip, volumeScale);
}

void SoundTool::PlayBGM(int soundId) {
  if (const auto sound = FindSound(soundId)) PlayBGM(sound->resPath, sound->volume);
}

void SoundTool::PlayBGM(const std::string& path, float volume) {
  if (path.empty()) return;
  const bool same = path == musicPath_ && music_->clip && music_->clip->name == path &&
                    (music_->IsPlaying() || music_->Paused());
  musicPath_ = path;
  musicVolume_ = volume;
  if (IsMusicMute() || same) return;
  LoadClip(path, {this, [this, path](Asset<AudioClip> clip) {
                    // Unless another piece was asked for meanwhile.
                    if (clip && path == musicPath_ && !IsMusicMute()) StartMusic(std::move(clip));
                  }});
}

void SoundTool::StartMusic(Asset<AudioClip> clip) {
  musicReturn_.Stop();
  music_->Stop();
  music_->clip = std::move(clip);
  music_->SetVolume(musicVolume_);
  music_->Play();
  ApplyHolds();
}

void SoundTool::StopBGM() {
  musicPath_.clear();
  musicReturn_.Stop();
  music_->Stop();
}

void SoundTool::IsMusicPause(bool pause) {
  if (pause) {
    music_->Pause();
  } else if (music_->Paused()) {
    music_->Play();
  }
}

void SoundTool::IsSoundPause(bool pause) {
  if (pause) {
    effects_->Pause();
  } else if (effects_->Paused()) {
    effects_->Play();
  }
}

void SoundTool::Hold(SoundHold reason, bool held) {
  const auto bit = static_cast<std::uint8_t>(reason);
  holds_ = held ? holds_ | bit : holds_ & ~bit;
  ApplyHolds();
}

void SoundTool::ApplyHolds() {
  IsMusicPause(holds_ != 0);
  // The pause window lets the effects under way end, and sounds its own buttons.
  IsSoundPause((holds_ & ~static_cast<std::uint8_t>(SoundHold::PauseWindow)) != 0);
}

}  // namespace quib
