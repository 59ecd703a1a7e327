/*
 * Plays routes with real keys and writes them down as play scripts. Player and ScriptOf share
 * KeyLines, which gives only the keys that change, so a script presses what the Player pressed.
 * FaultOf judges a script by playing it on a game of its own.
 */
#include "tools/routes/route.h"

#include <fmt/core.h>

#include "data/config/game_config.h"
#include "data/progress/level_info.h"
#include "data/running/game_model.h"
#include "engine/host/folders.h"
#include "engine/resources/resources.h"
#include "level/controller/game_controller.h"
#include "tools/playtest/playtest.h"

namespace routes {
namespace {

std::string KeyLines(Keys before, Keys after) {
  constexpr std::pair<Keys, const char*> kNames[] = {
      {kLeft, "left"}, {kRight, "right"}, {kJump, "jump"}, {kAttack, "attack"}};
  std::string lines;
  for (const auto& [key, name] : kNames) {
    if ((before ^ after) & key) lines += fmt::format("{} {}\n", after & key ? "down" : "up", name);
  }
  return lines;
}

}  // namespace

void Player::Play(Keys keys) {
  if (keys != held_) game_.Run(KeyLines(std::exchange(held_, keys), keys));
  for (int frame = 0; frame < kFramesPerTick; ++frame) game_.RunFrame();
}

std::string ScriptOf(int levelId, const Route& route) {
  std::string script = fmt::format("level {}\n", levelId);
  Keys held = 0;
  for (std::size_t tick = 0; tick < route.size();) {
    // Equal ticks become one wait: two ticks of right and one of right with jump give down right,
    // wait 0.09, down jump, wait 0.04.
    script += KeyLines(held, route[tick]);
    held = route[tick];
    float seconds = 0;
    for (; tick < route.size() && route[tick] == held; ++tick) seconds += kTickSeconds;
    script += fmt::format("wait {:.2f}\n", seconds);
  }
  // Keys still held are let go before the wait for the reward.
  return script + KeyLines(held, 0) + "until FIRST_REWARD\n";
}

std::optional<std::string> FaultOf(const std::string& script) {
  // A game over needs a tap to go on, and a route has none: reaching its end rules one out.
  try {
    playtest::Playtest game;
    game.Run(script);
    if (!quib::GameController::GetSingleton().isGameWin()) return "the level is not won";
    const int stars = quib::GameModel::inst().CurLevelStars();
    if (stars != quib::kStarsPerLevel) return fmt::format("it takes {} stars", stars);
  } catch (const playtest::Failure& failure) {
    // A script that fails on the way is reported like a lost level; other exceptions pass on to
    // the caller.
    return failure.what();
  }
  return std::nullopt;
}

std::vector<int> LevelsInTheGame() {
  // The engine is there for its resource folder, from which the table is loaded, and goes once the
  // ids are copied out.
  const engine::Engine engine({.resourceFolders = {engine::BuiltResourceFolder()}});
  quib::GameConfig::LoadData(engine::RequireAsset<engine::TextAsset>("Data/GameConfig")->text);
  std::vector<int> ids;
  for (const auto& level : quib::GameConfig::getConfig().levels) ids.push_back(level.nId);
  return ids;
}

}  // namespace routes
