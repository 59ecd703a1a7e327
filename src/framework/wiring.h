#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "framework/engine_names.h"

namespace quib {

// A row of the configuration's sound table.
struct SoundRecord {
  int soundId = 0;
  std::string resPath;
  bool isMusic = false;
  float volume = 1;
};

// All that the framework needs from the rows after it. The application fills it in at start-up;
// whatever is left as it is does nothing.
struct FrameworkWiring {
  static FrameworkWiring& Get() { return Singleton<FrameworkWiring>(); }

  // A window is about to be opened; the text is the name of its id.
  Event<const std::string&> onPageShow;
  // GameUtil::TryCatchAction has caught this.
  Event<const std::exception&> onCaughtException;

  // Core's life: once play has begun; at the application's quit; and as it is destroyed, just
  // before it writes the save file.
  Event<> onCoreFirstFrame;
  Event<> onCoreQuit;
  Event<> onCoreDestroy;

  // From the configuration: every world's resource folder, and the sound table.
  std::function<std::vector<std::string>()> worldRootPaths = [] {
    return std::vector<std::string>();
  };
  std::function<std::vector<SoundRecord>()> sounds = [] { return std::vector<SoundRecord>(); };
};

}  // namespace quib
