// What the console shows.
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>

#include "engine/host/device.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/render/canvas.h"
#include "engine/render/fonts.h"
#include "engine/render/utf8.h"
#include "engine/resources/resources.h"
#include "framework/debug/debugger.h"
#include "framework/defs/game_define.h"
#include "varnok/device_info.h"

namespace quib {
namespace {

using Kind = DebugControl::Kind;
using GameDefine::FrameRate;

// Separates stacked controls and the cells of a row, and also serves as the page's margin at the
// left, right and bottom.
constexpr float kGap = 12;
constexpr float kTitleHeight = 32;
constexpr float kTitleFontSize = 22;
constexpr Vec2 kClosedButtonSize{160, 60};
constexpr float kConfirmWidth = 200;
constexpr float kLabelFontSize = 50;
constexpr float kLabelHeight = 76;
constexpr float kLogRowHeight = 48;
constexpr float kLogListShare = 0.76f;  // Of the screen's height, where there is room for it.
constexpr float kDetailHeight = 100;
constexpr Color kHalfBright{0.5f, 0.5f, 0.5f};

DebugControl Button(std::string text, std::function<void()> onPress, Color color = {}) {
  return {
      .kind = Kind::Button, .text = std::move(text), .color = color, .onPress = std::move(onPress)};
}

DebugControl Label(std::string text) {
  return {.text = std::move(text), .fontSize = kLabelFontSize};
}

// Breaks at line feeds, and wherever a line would be wider than `width`.
std::vector<std::string> Wrap(std::string_view text, float width) {
  // Detail rows are drawn at the default font size, so widths must be measured at that size too.
  const TextStyle style{.size = DebugControl{}.fontSize, .color = {}};
  // Starting with one line gives back() a target at once; empty text therefore yields one empty
  // line.
  std::vector<std::string> lines(1);
  float used = 0;
  for (const char32_t letter : DecodeUtf8(text)) {
    // Control characters have no width and are dropped below, so the carriage return of a CR LF
    // pair leaves no trace.
    const float advance = letter < U' ' ? 0 : Singleton<Fonts>().Advance(letter, style);
    // The check comes before the letter is stored, so a letter that does not fit opens the new
    // line. With a width of 100 and letters 30 wide, three reach 90 and the fourth, at 120, moves
    // down. Words may be split.
    if (letter == U'\n' || used + advance > width) {
      lines.emplace_back();
      used = 0;
    }
    if (letter >= U' ') lines.back() += EncodeUtf8({&letter, 1});
    used += advance;
  }
  return lines;
}

// The picture has one quality; what the player can trade is its frame rate.
FrameRate QualityLevel() {
  // Picks the lowest setting whose rate covers the target: with 25, 35 and 45, a target of 30
  // counts as Medium and one above 35 as High.
  for (const FrameRate level : {FrameRate::Low, FrameRate::Medium}) {
    if (Engine::Current().targetFrameRate <= GameDefine::FrameRateDic(level)) return level;
  }
  return FrameRate::High;
}

void StepQuality(int steps) {
  // Clamping keeps the level inside the enum, as FrameRateDic throws beyond it; a step up from
  // High sets 45 again.
  const int level =
      Clamp(static_cast<int>(QualityLevel()) + steps, 0, static_cast<int>(FrameRate::High));
  Engine::Current().targetFrameRate = GameDefine::FrameRateDic(static_cast<FrameRate>(level));
}

}  // namespace

// Stacks controls from the top of an area.
class Debugger::Layout {
 public:
  explicit Layout(const Rect& area) : free_(area) {}

  const Rect& Free() const { return free_; }

  // Cuts a row off the top, so the order of calls is the order on screen. From an area at y 32,
  // Take(100) returns 32 to 132 and leaves the rest from 144.
  Rect Take(float height) {
    const Rect row{free_.x, free_.y, free_.width, height};
    free_ = Rect::Between({free_.x, free_.y + height + kGap}, free_.Max());
    return row;
  }

  // Uses up no free space: callers pass a rectangle from Take or, as for the title, one of their
  // own.
  void Add(DebugControl control, const Rect& area) {
    control.area = area;
    controls.push_back(std::move(control));
  }

  void AddLabel(std::string text) { Add(Label(std::move(text)), Take(kLabelHeight)); }

  // Side by side, equally wide.
  void AddRow(const std::vector<DebugControl>& row) {
    Rect cell = Take(BTN_H);
    // One gap is added before dividing because n cells have only n - 1 gaps. For a width of 612
    // and three cells, 624 / 3 - 12 gives 196, and 3 * 196 + 2 * 12 is 612 again.
    cell.width = (cell.width + kGap) / static_cast<float>(row.size()) - kGap;
    for (const DebugControl& control : row) {
      Add(control, cell);
      cell.x += cell.width + kGap;
    }
  }

  // A scrolling box; only the rows in view are made.
  void AddList(float height, float& scroll, std::size_t count, float rowHeight,
               const std::function<DebugControl(std::size_t)>& rowAt) {
    Rect view = Take(height);
    const float content = rowHeight * static_cast<float>(count);
    // The box keeps a pointer to the scroll position, so that float must outlive the controls; the
    // callers pass members.
    Add({.kind = Kind::Box, .scroll = &scroll, .contentHeight = content}, view);
    view.width -= kScrollBarWidth;
    // A list can shrink under an old scroll position, so the offset is limited here. Twenty rows
    // of 48 make 960; in a height of 400 the offset stops at 560, and drawing starts at row 11, 32
    // above the view's top.
    const float offset = std::min(scroll, std::max(0.0f, content - height));
    for (auto index = static_cast<std::size_t>(offset / rowHeight); index < count; ++index) {
      const float top = view.y + rowHeight * static_cast<float>(index) - offset;
      if (top >= view.Max().y) break;
      Add(rowAt(index), {view.x, top, view.width, rowHeight});
      // The first and last rows may stick out of the view, so each is clipped to it.
      controls.back().clip = view;
    }
  }

  std::vector<DebugControl> controls;

 private:
  Rect free_;
};

// Builds the controls afresh from the members on each call. The handlers only change state, so a
// press shows its effect when the controls are next built.
std::vector<DebugControl> Debugger::Controls() {
  const Rect& window = WindowRect();
  Layout page(
      Rect::Between(window.Min() + Vec2{kGap, kTitleHeight}, window.Max() - Vec2{kGap, kGap}));
  page.Add({.kind = Kind::CentredLabel, .text = "DEBUGGER", .fontSize = kTitleFontSize},
           {window.x, window.y + 2, window.width, kTitleHeight});

  // Serves both states: alone it opens the console, and as the first tab it closes it. The handler
  // reads expansion_ when pressed, not when built.
  const DebugControl fps =
      Button(fmt::format("FPS:{}", fps_), [this] { SetExpanded(!expansion_); }, FpsColor());
  if (!expansion_) {
    page.Add(fps, Rect::Around(page.Take(kClosedButtonSize.y).Centre(), kClosedButtonSize));
    return page.controls;
  }

  const Rect line = page.Take(BTN_H);
  // The underscore is a cursor for display only; currGmInstruction_ does not contain it.
  page.Add({.kind = Kind::Field, .text = currGmInstruction_ + "_"},
           {line.x, line.y, line.width - kConfirmWidth - kGap, line.height});
  page.Add(Button("Confirm", [this] { Submit(); }),
           {line.Max().x - kConfirmWidth, line.y, kConfirmWidth, line.height});

  std::vector tabs{fps};
  for (const Enumerator& tab : Enumerators<DebugType>()) {
    const auto type = static_cast<DebugType>(tab.value);
    // The type is captured by value because the handler runs after this loop has ended.
    tabs.push_back(Button(
        std::string(tab.name), [this, type] { debugType_ = type; },
        type == debugType_ ? kWhite : kHalfBright));
  }
  page.AddRow(tabs);

  // The console page goes without a heading, which leaves more height for the log.
  if (debugType_ != DebugType::Console) page.AddLabel(EnumName(debugType_) + " Information");
  switch (debugType_) {
    case DebugType::Console: AddConsolePage(page); break;
    case DebugType::Memory: AddMemoryPage(page); break;
    case DebugType::System: AddSystemPage(page); break;
    case DebugType::Screen: AddScreenPage(page); break;
    case DebugType::Quality: AddQualityPage(page); break;
    case DebugType::Environment: AddEnvironmentPage(page); break;
  }
  return page.controls;
}

void Debugger::AddConsolePage(Layout& page) {
  std::vector filters{Button("Clear", [this] { Clear(); })};
  for (const Enumerator& type : Enumerators<LogType>()) {
    // Refers to an element of the member array, so the handler that captures it stays valid after
    // the loop, as long as the Debugger lives.
    Level& level = LevelOf(static_cast<LogType>(type.value));
    filters.push_back({.kind = Kind::Toggle,
                       .text = fmt::format("{} [{}]", type.name, level.count),
                       .checked = level.shown,
                       .onPress = [&level] { level.shown = !level.shown; }});
  }
  page.AddRow(filters);

  // Maps visible rows to log indices. With entries Info, Error, Info and Info hidden, it holds
  // just 1, so row 0 shows entry 1.
  std::vector<int> listed;
  for (int index = 0; index < std::ssize(logInformations_); ++index) {
    if (LevelOf(logInformations_[index].type).shown) listed.push_back(index);
  }
  // Room for the detail box and its gap is kept back. On a screen 1000 high the share is 760, but
  // with 800 free the list gets 800 - 112 = 688.
  const float height =
      std::min(ScreenSize().y * kLogListShare, page.Free().height - kDetailHeight - kGap);
  page.AddList(height, scrollLogView_, listed.size(), kLogRowHeight, [&](std::size_t row) {
    // Indexed by LogType, so the order must follow that enum.
    constexpr std::array kColors{kWhite, kYellow, kRed, kRed};
    // The selection is stored as a log index, not a row, so changing the filters does not move it
    // to another entry.
    const int index = listed[row];
    const LogData& entry = logInformations_[index];
    return DebugControl{
        .kind = Kind::Toggle,
        .text = fmt::format("[{}] [{}] {}", EnumName(entry.type), entry.time, entry.message),
        .color = kColors.at(static_cast<std::size_t>(entry.type)),
        .checked = index == currentLogIndex_,
        .onPress = [this, index] {
          currentLogIndex_ = index;
          // The newly chosen entry is read from its top.
          scrollCurrentLogView_ = 0;
        }};
  });

  std::vector<std::string> detail;
  // A negative index means that nothing is selected, and the detail box stays empty. Whatever
  // shortens the log must keep this index valid or reset it.
  if (currentLogIndex_ >= 0) {
    const LogData& entry = logInformations_[currentLogIndex_];
    // Wrap ignores the carriage returns, so the two line feeds leave one blank line before the
    // stack trace.
    detail = Wrap(entry.message + "\r\n\r\n" + entry.stackTrace,
                  page.Free().width - 2 * kScrollBarWidth);
  }
  page.AddList(kDetailHeight, scrollCurrentLogView_, detail.size(), kLogRowHeight,
               [&](std::size_t row) { return DebugControl{.text = detail[row]}; });
}

// malloc_trim is a glibc extension; its argument of 0 asks for no spare memory to be kept at the
// top of the heap.
void Debugger::AddMemoryPage(Layout& page) {
  // There is no garbage to collect; the nearest thing is to give freed memory back to the system.
  page.AddRow({Button("卸载未使用的资源", [] { Singleton<Resources>().ReleaseUnused(); }),
               Button("使用GC垃圾回收", [] { malloc_trim(0); })});
}

void Debugger::AddSystemPage(Layout& page) {
  const Device& device = Singleton<Device>();
  // The array's type is deduced, so each entry must be a std::string; a bare literal would not
  // compile.
  const std::array facts{
      "操作系统：" + device.operatingSystem,
      fmt::format("系统内存：{}MB", device.memoryMegabytes),
      "处理器：" + device.processor,
      fmt::format("处理器数量：{}", device.processorCount),
      "显卡：" + device.graphicsName,
      "显卡类型：" + device.graphicsInterface,
      fmt::format("显存：{}MB", device.graphicsMegabytes),
      fmt::format("显卡标识：{}", device.graphicsId),
      "显卡供应商：" + device.graphicsVendor,
      fmt::format("显卡供应商标识码：{}", device.graphicsVendorId),
      "设备模式：" + device.model,
      "设备名称：" + device.name,
      "设备类型：" + device.type,
      "设备标识：" + device.id,
  };
  // Takes all the height that is left, so nothing can be stacked after it.
  page.AddList(page.Free().height, scrollSystemView_, facts.size(), kLabelHeight,
               [&](std::size_t row) { return Label(facts.at(row)); });
}

void Debugger::AddScreenPage(Layout& page) {
  page.AddLabel(fmt::format("DPI：{}", Singleton<Device>().dotsPerInch));
  page.AddLabel("分辨率：" + varnok::UtilityHttp::ResolutionText());
  page.AddRow({Button("全屏", [] { Singleton<Screen>().fullScreen ^= true; })});
}

void Debugger::AddQualityPage(Layout& page) {
  const FrameRate level = QualityLevel();
  std::string text = "图形质量：" + EnumName(level);
  // The marks show the two ends at which StepQuality stops.
  if (level == FrameRate::Low) text += " [最低]";
  if (level == FrameRate::High) text += " [最高]";
  page.AddLabel(text);
  page.AddRow({Button("降低一级图形质量", [] { StepQuality(-1); }),
               Button("提升一级图形质量", [] { StepQuality(1); })});
}

void Debugger::AddEnvironmentPage(Layout& page) {
  const Settings& settings = Singleton<Settings>();
  page.AddLabel("项目名称：" + settings.productName);
  page.AddLabel("项目版本：" + settings.version);
  page.AddLabel(fmt::format("Quib 引擎版本：{}", Settings::kEngineVersion));
  page.AddLabel("公司名称：" + settings.companyName);
  page.AddRow({Button("退出程序", [] { Engine::Current().RequestQuit(); })});
}

}  // namespace quib
