/*
 * Stands a new board from the Sampler package on the stage for each test and makes it fill the
 * root. Touches go in through the Input singleton, and each event gets a frame of its own, so a
 * tap takes two frames. Callbacks made here write into one list, which a test reads and empties
 * between steps.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/host/input.h"
#include "engine/widgets/packages.h"
#include "engine/widgets/stage.h"
#include "skins/Sampler/SamplerBinder.h"
#include "skins/Sampler/UIBoard.h"
#include "tests/support/test_engine.h"

namespace engine {

// The test package's Board on the stage, and fingers to touch it with.
class WidgetFixture : public testing::Test {
 protected:
  WidgetFixture() {
    UI::Sampler::SamplerBinder::BindAll();
    UiPackages().Load("UI/Sampler");
    board = UI::Sampler::UIBoard::CreateInstance();
    stage.Root().AddChild(*board);
    board->FillParent();
  }

  static Vec2 Centre(const Ref<Widget>& widget) { return widget->LocalToStage(widget->Size() / 2); }

  void Send(int finger, TouchPhase phase, Vec2 position) {
    Singleton<Input>().PostTouch({finger, phase, position});
    game.RunFrames(1);
  }
  void Tap(Vec2 position) {
    Send(1, TouchPhase::Began, position);
    Send(1, TouchPhase::Ended, position);
  }

  Action Note(const std::string& what) {
    return {&game, [this, what] { notes.push_back(what); }};
  }
  void Watch(WidgetListeners& listeners, const std::string& what) {
    listeners.Add({&game, [note = Note(what)] { note(); }});
  }
  std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

  // Declared first, so the engine exists before the next line looks up the Stage singleton, and it
  // is destroyed last.
  TestEngine game;
  Stage& stage = Singleton<Stage>();
  Ref<UI::Sampler::UIBoard> board;
  std::vector<std::string> notes;
};

}  // namespace engine
