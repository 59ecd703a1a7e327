/*
 * Reads a world number from its data, which must be a std::string that parses as an int, or an
 * exception is thrown.
 */
#include "ui/lobby/com_world_star.h"

#include "data/progress/level_manager.h"
#include "engine/core/text.h"

namespace UI::Lobby {

void UIComWorldStar::OnPlaced() {
  UIComWorldStarBase::OnPlaced();
  const int world = engine::ParseInt(std::any_cast<std::string>(data)).value();
  const quib::LevelManager& progress = quib::LevelManager::inst();
  visible = progress.GetWorldIsUnLock(world);
  if (visible) txtCount->SetText(progress.GetWorldStarCountTxt(world));
}

}  // namespace UI::Lobby
