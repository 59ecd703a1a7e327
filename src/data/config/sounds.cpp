/*
 * Hands sound ids to the SoundTool as plain numbers, and chooses a world's music by whether its
 * theme file exists.
 */
#include "data/config/sounds.h"

#include "data/config/cfg_managers.h"
#include "engine/resources/resources.h"
#include "framework/audio/sound_tool.h"

namespace quib {

void PlaySound(SOUNDID id) { SoundTool::inst().PlaySoundEffect(static_cast<int>(id)); }

void PlayRisingSound(SOUNDID id) { SoundTool::inst().PlayRisingEffect(static_cast<int>(id)); }

void PlayJingle(SOUNDID id) { SoundTool::inst().PlayJingle(static_cast<int>(id)); }

void PlayMusic(SOUNDID id) { SoundTool::inst().PlayBGM(static_cast<int>(id)); }

void StopMusic() { SoundTool::inst().StopBGM(); }

void PlayWorldMusic(int worldIndex) {
  const GameConfigWorld* world = LevelCfgManager::inst().GetWorldConfig(worldIndex);
  const std::string theme = world ? "Sound/Music/" + world->uiThemeName : std::string();
  // The world is tested first, so an index without one skips the file lookup and gets MUSIC_GAME,
  // as does a world without a theme file.
  if (world && Singleton<Resources>().FileOfAnyKind(theme)) {
    SoundTool::inst().PlayBGM(theme);
  } else {
    PlayMusic(SOUNDID::MUSIC_GAME);
  }
}

}  // namespace quib
