// Runs the tutorials of the configuration: at each window opening it picks the first unfinished
// tutorial with a step whose triggers hold, runs that step, and once all of a tutorial's steps
// have run it is saved as finished and never runs again.
#pragma once

#include <memory>
#include <vector>

#include "data/config/reward_records.h"
#include "framework/core/singletons.h"
#include "ui/level/tutorial/tutorial_pieces.h"

namespace quib {

struct StepInfo {
  explicit StepInfo(const GameConfigStep& step);
  // With no trigger left, a step holds at any opening.
  bool Holds(const Payload& payload) const;

  GameConfigStep config;
  std::vector<std::unique_ptr<ITutorialTrigger>> triggers;
  std::vector<std::unique_ptr<ITutorialOperate>> operates;
  bool isFinished = false;
};

struct TutorialInfo {
  explicit TutorialInfo(const GameConfigTutorial& tutorial);
  int id() const { return config.nId; }
  bool AllFinished() const;

  GameConfigTutorial config;
  std::vector<StepInfo> stepInfos;
  // The step chosen to run next; none is -1.
  int operate = -1;
};

class TutorialManager final : public BehaviourSingleton<TutorialManager> {
 public:
  static TutorialManager& inst() { return GetSingleton(); }

  // Once the tables have loaded.
  void Init();
  // Saves it as finished. Nothing happens for an id that already is.
  void FinishTutorial(int id);
  // Every tutorial still listed. One that is running runs to its end.
  void FinishAllTutorial();
  bool isTutorialFinished(int id) const;
  // A tutorial's step is running.
  bool isExcuting() const { return isExcuting_; }

  // The opening of a window.
  void CheckTrigger(const Payload& payload);

 private:
  void OnFrame() override;
  void onOpenUI(const Payload& payload) { CheckTrigger(payload); }
  Routine ExcuteTutorial(std::shared_ptr<TutorialInfo> info);
  void Save() const;

  std::vector<int> _finishedTutorial;
  std::vector<std::shared_ptr<TutorialInfo>> _tutorialList;
  std::shared_ptr<TutorialInfo> _curInfo;
  bool isExcuting_ = false;
};

}  // namespace quib
