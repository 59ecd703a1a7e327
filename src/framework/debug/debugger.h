#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "framework/debug/debug_window.h"

namespace quib {

// The base of what handles the console's commands; true means that it knew the command.
class GMInstructionManagerBase {
 public:
  virtual ~GMInstructionManagerBase() = default;
  virtual bool GMInstructionHandle(const std::string& /*command*/) { return false; }
};

// The testers' console: the log with filters, pages of facts about this machine, and a command
// line. Closed, it is a button with the frame rate, coloured by the worst that has been logged.
class Debugger final : public DebugWindow {
 public:
  NAMED_MEMBER_ENUM(DebugType, Console, Memory, System, Screen, Quality, Environment);
  NAMED_MEMBER_ENUM(LogType, Info, Warning, Error, Fatal);

  struct LogData {
    std::string time;
    LogType type;
    std::string message;
    std::string stackTrace;
  };

  static constexpr float BTN_H = 100;

  static void Describe(Fields<Debugger>& fields);

  std::vector<DebugControl> Controls() override;
  void OnFirstFrame() override;

  bool AllowDebugging = true;
  std::function<bool(const std::string&)> gmInstructionHandleCallback;

 private:
  class Layout;

  struct Level {
    int count = 0;
    bool shown = true;
  };

  void OnFrame() override;
  void OnLog(LogLevel level, std::string_view text);
  void OnText(std::string_view typed) override;
  void SetExpanded(bool expanded);
  void FitWindow();
  void Submit();
  void Clear();
  Color FpsColor() const;
  Level& LevelOf(LogType type) { return levels_.at(static_cast<std::size_t>(type)); }

  void AddConsolePage(Layout& page);
  void AddSystemPage(Layout& page);
  static void AddMemoryPage(Layout& page);
  static void AddScreenPage(Layout& page);
  static void AddQualityPage(Layout& page);
  static void AddEnvironmentPage(Layout& page);

  DebugType debugType_ = DebugType::Console;
  bool expansion_ = false;
  std::string currGmInstruction_;

  std::vector<LogData> logInformations_;
  int currentLogIndex_ = -1;
  std::array<Level, 4> levels_;
  float scrollLogView_ = 0;
  float scrollCurrentLogView_ = 0;
  float scrollSystemView_ = 0;

  int fps_ = 0;
  int frameNumber_ = 0;
  double lastShowFPSTime_ = 0;
};

}  // namespace quib
