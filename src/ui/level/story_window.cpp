/*
 * Shows a story page by page, reveals its panels on a timer and then starts the first level.
 * pageIndex_ and subPageIndex_ hold the place, and ShowPage sets them together with the skin so
 * that they agree. The timer and the right button both call Forward, which moves on by a panel,
 * then by a page, and after the last panel calls StartFirstLevel.
 */
#include "ui/level/story_window.h"

#include "data/config/game_config.h"
#include "data/running/game_model.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"
#include "engine/widgets/graph.h"
#include "framework/core/time_manager.h"
#include "framework/defs/game_define.h"
#include "framework/res/res.h"
#include "framework/window/win_tool.h"
#include "level/controller/game_controller.h"
#include "skins/Story/UIComStoryOne.h"
#include "skins/Story/UIComStoryThree.h"
#include "skins/Story/UIComStoryTwo.h"

namespace quib {
namespace {

constexpr float kTurnSeconds = 0.8f;

// Does no range check: Forward and Backward compare with the last or first value before they step.
template <class Enum>
Enum Step(Enum from, int by) {
  return static_cast<Enum>(static_cast<int>(from) + by);
}

template <class Page>
void ShowPanels(const Page& page, StoryWindow::STORY_SUB_PAGE upTo) {
  page.ctrlState->Select(static_cast<int>(upTo));
  // Plays only when a page is entered at its first panel; Backward enters at FOUR, so nothing is
  // replayed.
  if (upTo == StoryWindow::STORY_SUB_PAGE::ONE) page.one->Play();
}

// Stands a living figure on every graph whose data is "rig:animation".
void CastFigures(const Panel& panel) {
  for (Widget* child : panel.Children()) {
    if (const auto* inner = dynamic_cast<const Panel*>(child)) CastFigures(*inner);
    auto* graph = dynamic_cast<Graph*>(child);
    // The pointer form of any_cast gives null when data holds no string, and such a widget is
    // skipped. "knight:idle" splits into the rig "knight" and the animation "idle"; a text without
    // a colon makes at(1) throw.
    const auto* role = std::any_cast<std::string>(&child->data);
    if (!graph || !role) continue;
    const std::vector<std::string_view> names = Split(*role, ':');
    const Value skeleton = Value::Table({{"rig", names.at(0)}, {"animation", names.at(1)}});
    const Value figure = Value::Table({{"components", Value::Table({{"Skeleton", skeleton}})}});
    graph->Host(&Instantiate(ObjectTemplate("Figure", figure)), {kPixelsPerUnit, kPixelsPerUnit});
  }
}

void PreloadFirstLevel() {
  const GameConfigLevel& level = GameConfig::getConfig().levels.at(0);
  GameController::GetSingleton().PreloadLevel(level.nWorldId, level.nWorldLevel, false, {});
}

}  // namespace

void StoryWindow::OnInit() {
  SkinnedWindow::OnInit();
  CastFigures(*ui_);
  ShowPage(STORY_PAGE::ONE, STORY_SUB_PAGE::ONE);
  ui_->BtnLeft->onClick.Add({this, &StoryWindow::Backward});
  ui_->BtnRight->onClick.Add({this, &StoryWindow::Forward});

  // The first level starts without the lobby, which otherwise chooses the world.
  const GameConfigWorld& world = GameConfig::getConfig().worlds.at(0);
  GameController::GetSingleton().WorldType = world.World;
  Res::GetSingleton().worldPath = world.worldResRootPath;
  ArmAutomaticTurn();
}

void StoryWindow::Forward() {
  if (subPageIndex_ != STORY_SUB_PAGE::FOUR) {
    ShowPage(pageIndex_, Step(subPageIndex_, 1));
    // The step to FOUR sets no new timer. Left alone, a page shows TWO after 0.8 seconds, THREE
    // after 1.6 and FOUR after 2.4.
    if (subPageIndex_ != STORY_SUB_PAGE::FOUR) ArmAutomaticTurn();
  } else if (pageIndex_ != STORY_PAGE::THREE) {
    ShowPage(Step(pageIndex_, 1), STORY_SUB_PAGE::ONE);
    ArmAutomaticTurn();
  } else {
    StartFirstLevel();
  }
}

void StoryWindow::Backward() {
  // Goes back by a whole page, to its last panel, whatever panel is showing now. On the first page
  // it does nothing.
  if (pageIndex_ != STORY_PAGE::ONE) ShowPage(Step(pageIndex_, -1), STORY_SUB_PAGE::FOUR);
}

void StoryWindow::ShowPage(STORY_PAGE page, STORY_SUB_PAGE subPage) {
  pageIndex_ = page;
  subPageIndex_ = subPage;
  ui_->ctrlState->Select(static_cast<int>(page));
  switch (page) {
    case STORY_PAGE::ONE: ShowPanels(*ui_->Page0, subPage); break;
    case STORY_PAGE::TWO: ShowPanels(*ui_->Page1, subPage); break;
    case STORY_PAGE::THREE: ShowPanels(*ui_->Page2, subPage); break;
  }
}

void StoryWindow::ArmAutomaticTurn() {
  // Timers are removed by their owner, so one turn at most is pending after this, and arming again
  // starts the wait anew.
  TimeManager::Remove(this);
  TimeManager::Add(kTurnSeconds, {this, &StoryWindow::Forward}, false, this);
}

void StoryWindow::StartFirstLevel() {
  // PreloadFirstLevel takes row 0 of the levels, so that row must be the level with this id.
  GameModel::inst().SetCurNormalLevel(GameDefine::FIRST_LEVEL_ID);
  // A turn still pending would call Forward again and start the level twice.
  TimeManager::Remove(this);
  WinTool::ChangeWindow(WindowId::STORY, WindowId::LOADGAME, &PreloadFirstLevel);
}

}  // namespace quib
