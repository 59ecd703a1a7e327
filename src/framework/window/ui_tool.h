// Loads UI packages, and unloads them when the game restarts in another language.
#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "framework/engine_names.h"

namespace quib::UITool {

inline constexpr char UI_DIR[] = "UI/";

// Loads UI_DIR + dirOffset + packageName and calls `onComplete` before it returns. For a package
// that is loaded already the first call's flag stays. Throws when there is no such package.
void LoadUIPackage(const std::string& packageName, const Action& onComplete,
                   bool needDisposeWhenRestart, const std::string& dirOffset = "");
void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart);

void RemovePackage(const std::string& packageName);
// Only those loaded with `needDisposeWhenRestart`.
void RemoveAllPackage();

}  // namespace quib::UITool
