/*
 * Lays out showing children in lines and recycles items through a pool. Arrange breaks the
 * children into lines, measures them all, then places them from the top. SetItemCount grows or
 * shrinks the list at its end, by way of the pool.
 */
#include "engine/widgets/list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/widgets/packages.h"

namespace engine {
namespace {

struct Line {
  std::vector<Widget*> items;
  Vec2 size;
};

std::vector<Line> BreakIntoLines(const List& list) {
  std::vector<Line> lines;
  for (Widget* item : list.Children()) {
    if (!item->Showing()) continue;
    const Vec2 size = item->Size();
    // A column never joins items, a row always does, and a grid does while the width allows. An
    // item wider than the whole grid still gets a line of its own.
    const bool joins = !lines.empty() && list.flow != List::Flow::Column &&
                       (list.flow == List::Flow::Row ||
                        lines.back().size.x + list.gap.x + size.x <= list.Size().x);
    // Starting at minus one gap cancels the gap added with the first item: with a gap of 10,
    // widths 30 and 40 make 30, then 80.
    if (!joins) lines.push_back({{}, {-list.gap.x, 0}});
    Line& line = lines.back();
    line.items.push_back(item);
    line.size = {line.size.x + list.gap.x + size.x, std::max(line.size.y, size.y)};
  }
  return lines;
}

float Margin(float room, float content, Align align) {
  // Content larger than the room starts at 0, so its beginning stays in view.
  return std::max(0.0f, room - content) * Fraction(align);
}

}  // namespace

Ref<Widget> WidgetPool::Take(const std::string& url) {
  const auto found = std::find_if(idle_.begin(), idle_.end(), [&](const auto& entry) {
    // An idle widget may have been disposed of elsewhere; its empty reference is passed over.
    return entry.first == url && entry.second;
  });
  if (found == idle_.end()) return UiPackages().CreateAt(url);
  Ref<Widget> widget = found->second;
  idle_.erase(found);
  return widget;
}

void WidgetPool::Return(Widget& widget, std::string url) {
  widget.RemoveFromParent();
  idle_.emplace_back(std::move(url), widget);
}

void WidgetPool::Clear() {
  // The pool is emptied before the walk, so nothing that a disposal sets off can change the list
  // being walked.
  for (const auto& [url, widget] : std::exchange(idle_, {})) {
    if (widget) widget->Dispose();
  }
}

void List::Dispose() {
  // Idle widgets have no parent, so the panel's own disposal would not reach them.
  pool_.Clear();
  Panel::Dispose();
}

Widget& List::AddItemFromPool() {
  const Ref<Widget> item = pool_.Take(itemUrl);
  if (!item) throw MissingObject("list item \"" + itemUrl + "\"");
  AddChild(*item);
  return *item;
}

void List::ReturnItemsToPool() { SetItemCount(0); }

// Items go back under the itemUrl of that moment, so change it only while the list is empty.
void List::SetItemCount(int count) {
  while (ChildCount() > std::max(0, count)) pool_.Return(ChildAt(ChildCount() - 1), itemUrl);
  while (ChildCount() < count) AddItemFromPool();
}

void List::Arrange() {
  const std::vector<Line> lines = BreakIntoLines(*this);
  float height = -gap.y;
  for (const Line& line : lines) height += line.size.y + gap.y;

  float y = Margin(Size().y, height, verticalAlign);
  for (const Line& line : lines) {
    float x = Margin(Size().x, line.size.x, align);
    for (Widget* item : line.items) {
      // Items are centred in their line's height: one of 20 in a line of 50 lies 15 lower.
      item->SetPosition({x, y + (line.size.y - item->Size().y) / 2});
      x += item->Size().x + gap.x;
    }
    y += line.size.y + gap.y;
  }
}

}  // namespace engine
