#include "tools/content/art/atlas_layout.h"

#include <algorithm>
#include <numeric>

namespace content {
namespace {

constexpr int kGap = 2;
// A screen draws a few sprites of most pages, and a page is in memory whole while any of them
// shows: on pages of 1024 a level at 1280x720 kept 55 to 63 MiB of pages for 14 MiB of sprites.
constexpr int kPageSide = 512;
constexpr int kLargeArea = 400 * 400;

bool IsLarge(const PixelBox& size) {
  return size.width * size.height >= kLargeArea ||
         std::max(size.width, size.height) + 2 * kGap > kPageSide;
}

}  // namespace

AtlasLayout LayOutAtlas(std::span<const PixelBox> sizes) {
  std::vector<size_t> tallestFirst(sizes.size());
  std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
  std::ranges::sort(tallestFirst, {}, [&](size_t i) { return std::pair(-sizes[i].height, i); });

  AtlasLayout layout;
  layout.slots.resize(sizes.size());
  const auto newPage = [&] {
    layout.pages.emplace_back();
    return AtlasLayout::Slot{static_cast<int>(layout.pages.size()) - 1, kGap, kGap};
  };
  const auto put = [&](size_t i, const AtlasLayout::Slot& slot) {
    layout.slots[i] = slot;
    PixelBox& page = layout.pages[slot.page];
    page.width = std::max(page.width, slot.x + sizes[i].width + kGap);
    page.height = std::max(page.height, slot.y + sizes[i].height + kGap);
  };

  AtlasLayout::Slot next{.page = -1};
  for (const size_t i : tallestFirst) {
    const PixelBox& size = sizes[i];
    if (IsLarge(size)) {
      put(i, newPage());
      continue;
    }
    if (next.x + size.width + kGap > kPageSide) {
      next = {next.page, kGap, layout.pages[next.page].height};
    }
    if (next.page < 0 || next.y + size.height + kGap > kPageSide) next = newPage();
    put(i, next);
    next.x += size.width + kGap;
  }
  return layout;
}

}  // namespace content
