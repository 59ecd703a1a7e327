/*
 * Keeps the state of a testers' console: log entries with a count per level, the frame rate and
 * the command being typed. The window is either a small closed one or a modal one that fills the
 * screen, and FitWindow places it again after a resize or a change of expansion_. AllowDebugging
 * must be set before the first frame, or the listeners are not added.
 */
#include "framework/debug/debugger.h"

#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/utf8.h"
#include "engine/scene/fields.h"
#include "varnok/time_util.h"

namespace quib {
namespace {

constexpr Rect kClosedWindow{0, 0, 200, 100};

}  // namespace

void Debugger::Describe(Fields<Debugger>& fields) {
  fields.Add("AllowDebugging", &Debugger::AllowDebugging);
}
REGISTER_COMPONENT(Debugger);

// The listeners end with this component.
void Debugger::OnFirstFrame() {
  if (!AllowDebugging) return;
  Singleton<LogStream>().onLine.Add({this, &Debugger::OnLog});
  Singleton<Screen>().onResize.Add({this, &Debugger::FitWindow});
  lastShowFPSTime_ = Time().unscaledNow;
  FitWindow();
}

void Debugger::OnFrame() {
  if (!AllowDebugging) return;
  ++frameNumber_;
  const double passed = Time().unscaledNow - lastShowFPSTime_;
  if (passed < 1) return;
  // Divides by the real time passed, which may exceed a second: 90 frames in 1.5 seconds give 60.
  // The exchange starts the next count at zero.
  fps_ = static_cast<int>(std::exchange(frameNumber_, 0) / passed);
  lastShowFPSTime_ = Time().unscaledNow;
}

void Debugger::OnLog(LogLevel level, std::string_view text) {
  // Levels other than Info and Warning count as errors.
  LogType type = LogType::Error;
  if (level == LogLevel::Info) type = LogType::Info;
  if (level == LogLevel::Warning) type = LogType::Warning;
  ++LevelOf(type).count;
  // What follows a first line is the detail, which only the selected entry shows.
  const std::size_t end = std::min(text.find('\n'), text.size());
  // Without a line break, end is the text's length, and the inner min keeps substr from starting
  // beyond it, which would throw. "abc" gives an empty detail.
  logInformations_.push_back({varnok::TimeUtil::FormatLocalNow("HH:mm:ss"), type,
                              std::string(text.substr(0, end)),
                              std::string(text.substr(std::min(end + 1, text.size())))});
}

void Debugger::OnText(std::string_view typed) {
  if (typed == Input::kReturn) {
    Submit();
  } else if (typed == Input::kBackspace) {
    // Decoding first removes a whole code point, where dropping one byte would split a letter such
    // as é.
    std::u32string letters = DecodeUtf8(currGmInstruction_);
    if (!letters.empty()) letters.pop_back();
    currGmInstruction_ = EncodeUtf8(letters);
  } else {
    currGmInstruction_ += typed;
  }
}

void Debugger::SetExpanded(bool expanded) {
  expansion_ = expanded;
  FitWindow();
}

void Debugger::FitWindow() {
  Place(expansion_ ? Rect::Between({}, ScreenSize()) : kClosedWindow, expansion_);
}

void Debugger::Submit() {
  // The line is emptied before the callback runs, and even when there is none.
  const std::string command = std::exchange(currGmInstruction_, {});
  if (gmInstructionHandleCallback) gmInstructionHandleCallback(command);
}

void Debugger::Clear() {
  logInformations_.clear();
  for (Level& level : levels_) level.count = 0;
  currentLogIndex_ = -1;
  scrollLogView_ = 0;
}

Color Debugger::FpsColor() const {
  const auto seen = [this](LogType type) {
    return levels_.at(static_cast<size_t>(type)).count > 0;
  };
  // Errors outrank warnings, and the colour stays until Clear resets the counts.
  if (seen(LogType::Error)) return kRed;
  return seen(LogType::Warning) ? kYellow : kWhite;
}

}  // namespace quib
