// What a player does and sees, for scripts and flow tests. All of it throws Failure.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "framework/defs/window_id.h"

namespace engine {
class Widget;
}

namespace quib {
class WindowExtend;
}

namespace playtest {

class Playtest;

inline constexpr double kWindowPatience = 30;

// From back to front.
std::vector<engine::Ref<quib::WindowExtend>> ShownWindows();
// The foremost instance on the stage, or null.
engine::Ref<quib::WindowExtend> ShownWindow(quib::WindowId id);
// Whether it has appeared, is not leaving, and no cloud covers it.
bool IsUp(quib::WindowId id);
void AwaitWindow(Playtest& game, quib::WindowId id, double seconds = kWindowPatience);

// By a path such as "list/2/btnBuy" from the window's skin; null when there is none.
engine::Ref<engine::Widget> FindWidget(quib::WindowId id, std::string_view path);
engine::Vec2 CentreOf(const engine::Widget& widget);
// Whether it is visible and a touch at its centre would reach it.
bool IsWithinReach(const engine::Widget& widget);
// Waits until the widget is within reach.
engine::Vec2 AwaitWidget(Playtest& game, quib::WindowId id, std::string_view path);
// Puts the mouse down, and lifts it a moment later.
void TapAt(Playtest& game, engine::Vec2 position);
// Watches an ad, if one shows, and touches its close button.
void CloseAd(Playtest& game);

// Free of charge and whether or not it is unlocked. Returns when play starts.
void EnterLevel(Playtest& game, int levelId);

// scene, windows, items, levelId, lives, stars, hero, the moving objects and the scene's digest.
engine::Value GameState();

}  // namespace playtest
