/*
 * Tables that let text attributes read and write the members of widgets. Of wraps a field, or a
 * getter and setter, into a Property that tests the widget's class and carries values as
 * PropertyValue. Where the written form differs from the member, as with anchors, margins or
 * translated text, small functions stand in between. WidgetBuilder's page bindings use the getters
 * to remember a value and the setters to put it back, so what a getter gives has to suit its
 * setter.
 */
#include "engine/widgets/properties.h"

#include <array>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/list.h"
#include "engine/widgets/loader.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/stage.h"

namespace engine {
namespace {

using Type = Property::Type;

// A choice is held as its position in such a list, so the order has to match the enum's values or
// the numbers of the helper functions. In kAxes "x" is 1, "y" 2 and "xy" 3, which are the bits
// that StretchAxes and FlipAxes use.
constexpr std::string_view kFits = "stretch contain cover none";
constexpr std::string_view kAxes = "none x y xy";
constexpr std::string_view kAcross = "left center right";
constexpr std::string_view kDownwards = "top middle bottom";

// How a member's type is held in a PropertyValue.
template <class T>
using Held = std::conditional_t<std::is_enum_v<T> || std::is_same_v<T, bool>, int, T>;

// The property of the class W that kGet reads and kSet writes; without kSet, kGet is a field.
template <class W, auto kGet, auto kSet = nullptr>
constexpr Property Of(std::string_view name, Type type, std::string_view choices = {}) {
  using T = std::remove_cvref_t<std::invoke_result_t<decltype(kGet), const W&>>;
  // The first function is the class test. The two after it cast without checking, so they may be
  // called only for widgets that passed it.
  return {name,
          type,
          [](const Widget& widget) { return dynamic_cast<const W*>(&widget) != nullptr; },
          [](const Widget& widget) -> PropertyValue {
            return static_cast<Held<T>>(std::invoke(kGet, static_cast<const W&>(widget)));
          },
          [](Widget& widget, const PropertyValue& held) {
            T value = static_cast<T>(std::get<Held<T>>(held));
            // Chosen at compile time: without a setter, kGet is a member pointer that is assigned
            // through directly.
            if constexpr (std::is_null_pointer_v<decltype(kSet)>) {
              static_cast<W&>(widget).*kGet = std::move(value);
            } else {
              std::invoke(kSet, static_cast<W&>(widget), std::move(value));
            }
          },
          choices};
}

// Anchors are numbered in reading order, axes as bits.
int AnchorIndex(const Widget& widget) {
  // Anchor {1, 0.5} gives 2 + 3 * 1 = 5, the "r" of the list in kPlacement.
  return static_cast<int>(widget.anchor.x * 2) + 3 * static_cast<int>(widget.anchor.y * 2);
}
void SetAnchorIndex(Widget& widget, int index) {
  const auto [row, column] = std::div(index, 3);
  widget.anchor = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}
int StretchAxes(const Widget& widget) {
  // Any amount above 0 counts as stretched, and setting writes exactly 1, so 0.5 does not survive
  // being read and written back.
  return (widget.stretch.x > 0 ? 1 : 0) + (widget.stretch.y > 0 ? 2 : 0);
}
void SetStretchAxes(Widget& widget, int axes) {
  widget.stretch = {(axes & 1) != 0 ? 1.0f : 0.0f, (axes & 2) != 0 ? 1.0f : 0.0f};
}
int FlipAxes(const Image& image) { return (image.flipX ? 1 : 0) + (image.flipY ? 2 : 0); }
void SetFlipAxes(Image& image, int axes) {
  image.flipX = (axes & 1) != 0;
  image.flipY = (axes & 2) != 0;
}

// Where the widget would be if its anchor point lay on its frame's.
Vec2 AnchoredPosition(const Widget& widget) {
  const Rect frame = widget.Frame();
  // In a frame 400 wide at x 0, a widget 100 wide with anchor 0.5 stands at 150, and "at" 10 puts
  // it at 160. The result rests on the present size and anchor, so both have to be set before "at"
  // is.
  return frame.Min() + (frame.Size() - widget.Size()) * widget.anchor;
}
Vec2 At(const Widget& widget) { return widget.Position() - AnchoredPosition(widget); }
void SetAt(Widget& widget, Vec2 at) { widget.SetPosition(AnchoredPosition(widget) + at); }

Borders Margins(const Widget& widget) {
  const Vec2 before = widget.Position() - widget.Frame().Min();
  const Vec2 after = widget.Frame().Max() - widget.Box().Max();
  return {before.x, before.y, after.x, after.y};
}
void Fill(Widget& widget, Borders margins) {
  const Rect frame = widget.Frame();
  widget.stretch = {1, 1};
  // In a frame 400 wide at x 0, margins of 20 left and 30 right give a width of 350 at x 20.
  widget.SetSize(frame.Size() - Vec2{margins.left + margins.right, margins.top + margins.bottom});
  widget.SetPosition(frame.Min() + Vec2{margins.left, margins.top});
}

std::string Data(const Widget& widget) {
  // The pointer form of any_cast gives null for data of another type, where the value form would
  // throw.
  const auto* text = std::any_cast<std::string>(&widget.data);
  return text ? *text : "";
}
void SetData(Widget& widget, std::string text) { widget.data = std::move(text); }

// A language key is translated if the stage has a translator. One leading "=" marks literal text
// and is taken off; anything else is shown as it stands.
std::string Shown(const std::string& text) {
  const auto& translate = Singleton<Stage>().translate;
  if (IsLanguageKey(text) && translate) return translate(text);
  return text.starts_with('=') ? text.substr(1) : text;
}
// The added "=" is what Shown takes off again, so text read from a label can be set back: "Shop"
// goes out as "=Shop" and returns as "Shop".
std::string LiteralText(const Label& label) { return "=" + label.Text(); }
void ShowText(Label& label, const std::string& text) { label.SetText(Shown(text)); }
std::string LiteralTitle(const Panel& panel) { return "=" + panel.Title(); }
void ShowTitle(Panel& panel, const std::string& text) { panel.SetTitle(Shown(text)); }

// SetGradient takes both colours, so the present upper one is passed along.
void SetLowerColor(Graph& graph, Color lower) { graph.SetGradient(graph.GetColor(), lower); }

// Pages that the attribute does not name are left to the game.
std::string NoPages(const Panel& /*panel*/) { return ""; }
void SelectPages(Panel& panel, const std::string& pages) {
  for (const std::string_view choice : Words(pages)) {
    // In "state:on" the controller is "state" and the page "on". Choices run in the order written,
    // so of two for one controller the last wins.
    const std::vector<std::string_view> parts = Split(choice, ':');
    const Ref<Controller> controller = panel.FindController(parts.front());
    if (!controller) throw MissingObject("controller \"" + std::string(parts.front()) + "\"");
    controller->Select(parts.back());
  }
}

constexpr std::array kPlacement{
    Of<Widget, AnchorIndex, SetAnchorIndex>("anchor", Type::Choice, "tl t tr l c r bl b br"),
    Of<Widget, &Widget::Size, &Widget::SetSize>("size", Type::Pair),
    Of<Widget, At, SetAt>("at", Type::Pair),
    Of<Widget, Margins, Fill>("fill", Type::Margins),
    Of<Widget, StretchAxes, SetStretchAxes>("stretch", Type::Choice, kAxes),
};

// A name such as "color" stands in several rows, told apart by the class test. That test accepts
// derived classes, so a ProgressBar has the rows of Widget and Panel as well.
constexpr std::array kContent{
    Of<Widget, &Widget::pivot>("pivot", Type::Pair),
    Of<Widget, &Widget::scale>("scale", Type::Pair),
    Of<Widget, &Widget::rotation>("rotation", Type::Number),
    Of<Widget, &Widget::offset>("offset", Type::Pair),
    Of<Widget, &Widget::alpha>("alpha", Type::Number),
    Of<Widget, &Widget::visible>("visible", Type::Flag),
    Of<Widget, &Widget::Enabled, &Widget::SetEnabled>("enabled", Type::Flag),
    Of<Widget, &Widget::greyed>("greyed", Type::Flag),
    Of<Widget, &Widget::touchable>("touchable", Type::Flag),
    Of<Widget, &Widget::solid>("solid", Type::Flag),
    Of<Widget, Data, SetData>("data", Type::Plain),

    Of<Image, &Image::Source, &Image::SetSource>("src", Type::Address),
    Of<Image, &Image::color>("color", Type::Color),
    Of<Image, &Image::fit>("fit", Type::Choice, kFits),
    Of<Image, FlipAxes, SetFlipAxes>("flip", Type::Choice, kAxes),
    Of<Image, &Image::wipe>("wipe", Type::Choice, "none x y radial"),
    Of<Image, &Image::fillAmount>("amount", Type::Number),

    Of<Label, &Label::FontSize, &Label::SetFontSize>("font", Type::Number),
    Of<Label, &Label::GetAutoSize, &Label::SetAutoSize>("auto", Type::Choice,
                                                        "shrink none height both"),
    Of<Label, LiteralText, ShowText>("text", Type::Text),
    Of<Label, &Label::color>("color", Type::Color),
    Of<Label, &Label::outline>("outline", Type::Number),
    Of<Label, &Label::outlineColor>("outlineColor", Type::Color),
    Of<Label, &Label::shadow>("shadow", Type::Number),
    Of<Label, &Label::align>("align", Type::Choice, kAcross),
    Of<Label, &Label::verticalAlign>("valign", Type::Choice, kDownwards),

    Of<Graph, &Graph::GetColor, &Graph::SetColor>("color", Type::Color),
    Of<Graph, &Graph::LowerColor, SetLowerColor>("color2", Type::Color),
    Of<Graph, &Graph::shape>("shape", Type::Choice, "none rect ellipse"),
    Of<Graph, &Graph::cornerRadius>("radius", Type::Number),

    Of<Loader, &Loader::Url, &Loader::SetUrl>("url", Type::Address),
    Of<Loader, &Loader::color>("color", Type::Color),
    Of<Loader, &Loader::fit>("fit", Type::Choice, kFits),

    Of<Panel, LiteralTitle, ShowTitle>("title", Type::Text),
    Of<Panel, &Panel::Icon, &Panel::SetIcon>("icon", Type::Address),
    Of<Panel, NoPages, SelectPages>("pages", Type::Plain),
    Of<Panel, &Panel::clipped>("clip", Type::Flag),
    Of<Panel, &Panel::GetScrollAxis, &Panel::SetScrollAxis>("scroll", Type::Choice, "none x y"),

    Of<Button, &Button::mode>("mode", Type::Choice, "push toggle radio"),
    Of<Button, &Button::SelectedIcon, &Button::SetSelectedIcon>("selectedIcon", Type::Address),
    Of<Button, &Button::Selected, &Button::SetSelected>("selected", Type::Flag),
    Of<Button, &Button::sink>("sink", Type::Number),

    Of<ProgressBar, &ProgressBar::Max, &ProgressBar::SetMax>("max", Type::Number),
    Of<ProgressBar, &ProgressBar::GetValue, &ProgressBar::SetValue>("value", Type::Number),

    Of<List, &List::flow>("flow", Type::Choice, "column row grid"),
    Of<List, &List::gap>("gap", Type::Pair),
    Of<List, &List::align>("align", Type::Choice, kAcross),
    Of<List, &List::verticalAlign>("valign", Type::Choice, kDownwards),
    Of<List, &List::itemUrl>("item", Type::Address),
    Of<List, &List::ChildCount, &List::SetItemCount>("count", Type::Count),
};

}  // namespace

// The arrays have static storage, so the spans stay valid throughout.
std::span<const Property> PlacementProperties() { return kPlacement; }
std::span<const Property> ContentProperties() { return kContent; }

}  // namespace engine
