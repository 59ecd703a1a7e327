/*
 * Keeps the names of the loaded UI packages, each with its restart flag, so that a package is
 * loaded once and unloaded only if it was loaded here. The name alone is the key: the same name
 * under another `dirOffset` counts as loaded.
 */
#include "framework/window/ui_tool.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/widgets/packages.h"

namespace quib::UITool {
namespace {

struct LoadedPackages {
  std::map<std::string, bool> disposeWhenRestart;
};

std::map<std::string, bool>& Loaded() { return Singleton<LoadedPackages>().disposeWhenRestart; }

}  // namespace

void LoadUIPackage(const std::string& packageName, const Action& onComplete,
                   bool needDisposeWhenRestart, const std::string& dirOffset) {
  if (!Loaded().contains(packageName)) {
    UiPackages().Load(UI_DIR + dirOffset + packageName);
    // Recorded only after Load has returned, so a load that throws can be tried again.
    Loaded().emplace(packageName, needDisposeWhenRestart);
  }
  onComplete();
}

void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart) {
  LoadUIPackage(packageName, nullptr, needDisposeWhenRestart);
}

void RemovePackage(const std::string& packageName) {
  if (Loaded().erase(packageName) > 0) UiPackages().Unload(packageName);
}

void RemoveAllPackage() {
  // Loops over a copy, because RemovePackage erases from the map itself.
  for (const auto& [name, disposeWhenRestart] : std::map(Loaded())) {
    if (disposeWhenRestart) RemovePackage(name);
  }
}

}  // namespace quib::UITool
