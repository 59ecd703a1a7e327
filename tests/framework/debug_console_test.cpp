/*
 * Works the on-screen debug console as a finger would: a helper finds a control by part of its
 * text, turns its centre into design pixels and posts touches there, and the tests then read the
 * controls again. The search takes the first control that contains the fragment, so a fragment
 * must be specific enough for what is on the screen. The last test leaves the fixture and makes
 * engines of its own.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/host/device.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/render/canvas.h"
#include "engine/render/fonts.h"
#include "engine/scene/object.h"
#include "framework/debug/debugger.h"
#include "framework/debug/hud_fps.h"
#include "tests/support/test_engine.h"

namespace quib {
namespace {

using testing::ElementsAre;

class DebugConsole : public testing::Test {
 protected:
  // The member initialiser has already made the console, which gets one frame before a test looks
  // for its controls.
  DebugConsole() { engine.RunFrames(1); }

  std::optional<DebugControl> Showing(std::string_view fragment) {
    for (const DebugControl& control : console.Controls()) {
      if (control.text.find(fragment) != std::string::npos) return control;
    }
    return std::nullopt;
  }

  Vec2 CentreOf(std::string_view fragment) {
    // value() throws when nothing matches, so a missing control ends the test instead of sending
    // the touch elsewhere.
    return Showing(fragment).value().area.Centre() * DebugWindow::kDesignPixelsPerDebugPixel;
  }

  // Without a distance it is a press.
  void Touch(std::string_view fragment, Vec2 dragged = {}) {
    const Vec2 at = CentreOf(fragment);
    input.PostTouch({1, TouchPhase::Began, at});
    input.PostTouch({1, TouchPhase::Moved, at + dragged});
    input.PostTouch({1, TouchPhase::Ended, at + dragged});
    engine.RunFrames(2);
  }

  TestEngine engine;
  Input& input = Singleton<Input>();
  Debugger& console = Object::Create("console").Add<Debugger>();
};

TEST_F(DebugConsole, ItsButtonShowsTheRateInTheColourOfTheWorstLineUntilCleared) {
  // Frames of 0.125 s make 8 a second.
  engine.frameSeconds = 0.125f;
  engine.Run(3);
  LogWarning("careful");
  EXPECT_EQ(Showing("FPS:8").value().color, DebugWindow::kYellow);
  LogError("broken");
  // A milder line after the error must not turn the red back to yellow.
  LogWarning("careful");
  EXPECT_EQ(Showing("FPS:").value().color, DebugWindow::kRed);
  Touch("FPS:");
  Touch("Clear");
  EXPECT_EQ(Showing("FPS:").value().color, DebugWindow::kWhite);
  EXPECT_FALSE(Showing("broken"));
}

TEST_F(DebugConsole, ListsFiltersSelectsAndScrollsTheLog) {
  LogError("broken\nin detail");
  for (int i = 0; i < 100; ++i) LogInfo("line " + std::to_string(i));
  Touch("FPS:");
  EXPECT_FALSE(Showing("in detail"));
  // The list begins with the oldest entry and shows only its first line; selecting the entry
  // brings up the rest.
  Touch("[Error] [12:00:00] broken");
  EXPECT_TRUE(Showing("in detail"));

  EXPECT_FALSE(Showing("line 99"));
  input.PostWheel(CentreOf("line 3"), -1000);
  engine.RunFrames(1);
  EXPECT_TRUE(Showing("line 99"));

  Touch("Info [100]");
  EXPECT_FALSE(Showing("line"));
  EXPECT_TRUE(Showing("Info [100]") && Showing("[Error]"));
}

TEST_F(DebugConsole, TakesCommandsOnlyWhileOpen) {
  std::vector<std::string> commands;
  console.gmInstructionHandleCallback = [&](const std::string& command) {
    commands.push_back(command);
    return true;
  };
  input.PostText("ignored");
  Touch("FPS:");
  // Backspace has to take away the whole é, two bytes in UTF-8, for "god" to come out. Return
  // sends the command and empties the field, so Confirm then sends an empty one.
  for (const char* typed : {"goé", Input::kBackspace, "d", Input::kReturn}) input.PostText(typed);
  Touch("Confirm");
  EXPECT_THAT(commands, ElementsAre("god", ""));
}

TEST_F(DebugConsole, CanBeDraggedAndLeavesTheRestOfTheScreenToTheGame) {
  Touch("FPS:", {600, 300});
  EXPECT_FALSE(Showing("Confirm"));
  // The button went from around {50, 30} by {600, 300}, and the area that captures input has to
  // move with it.
  EXPECT_TRUE(input.IsCapturedAt({650, 330}));
  EXPECT_FALSE(input.IsCapturedAt({50, 30}));
}

TEST_F(DebugConsole, QualityStepsThroughTheFrameRates) {
  Touch("FPS:");
  Touch("Quality");
  EXPECT_TRUE(Showing("High [最高]"));
  for (int press = 0; press < 3; ++press) Touch("降低");
  EXPECT_TRUE(Showing("Low [最低]"));
  EXPECT_EQ(engine->targetFrameRate, 25);
}

// Shows the facts of this machine, and leaves console-closed.png and console-<page>.png in the
// build folder, to be looked at.
TEST_F(DebugConsole, EveryPageFitsItsTextsInTheirControls) {
  Display display(DisplayKind::Offscreen);
  ProbeDevice(Singleton<Device>());
  display.ProbeGraphics(Singleton<Device>());
  LogWarning("careful");
  LogError("broken\nin detail");
  display.TakeSnapshot().SavePng(ProgramFolder() + "/console-closed.png");
  Touch("FPS:");
  // With the entry selected, its detail text is on show to be measured too.
  Touch("[Error]");
  for (const Enumerator& page : Enumerators<Debugger::DebugType>()) {
    SCOPED_TRACE(page.name);
    Touch(page.name);
    for (const DebugControl& control : console.Controls()) {
      const TextStyle style{.size = control.fontSize, .color = {}};
      // Each text must leave at least 32 units of its control's width unused.
      EXPECT_LE(Singleton<Fonts>().Width(control.text, style), control.area.width - 32)
          << control.text;
    }
    display.TakeSnapshot().SavePng(fmt::format("{}/console-{}.png", ProgramFolder(), page.name));
  }
}

TEST(FrameRateDisplay, MeasuresOnlyInADebugBuild) {
  for (const bool debug : {true, false}) {
    // The debug flag is fixed when the engine is made, so each pass has its own engine, gone
    // before the next one is made.
    Engine engine(
        {.dataFolder = "", .resourceFolders = TestResourceFolders(), .debugBuild = debug});
    HUDFPS& display = Object::Create("display").Add<HUDFPS>();
    // 15 frames of 0.05 s are 0.75 s at 20 frames a second.
    for (int frame = 0; frame < 15; ++frame) engine.RunFrame(0.05f);
    EXPECT_EQ(display.Controls().front().text, debug ? "20.0 FPS" : " FPS");
    EXPECT_EQ(display.frameColor, debug ? DebugWindow::kRed : DebugWindow::kWhite);
    EXPECT_EQ(Singleton<Input>().IsCapturedAt({20, 20}), debug);
  }
}

}  // namespace
}  // namespace quib
