/*
 * Compiles the SVG files under "art" into atlas pages at two densities and a JSON index per file.
 * CompileArt lets a pool of threads take sources from a shared counter and wraps the work on each
 * in Build::Derive. CompileFile reads the drawings, lays them out, pastes them into pages and
 * writes pages and index.
 */
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/content/art/atlas_layout.h"
#include "tools/content/art/drawing.h"
#include "tools/content/steps.h"

namespace content {
namespace {

using engine::Sprite;
using engine::Value;
using engine::Vec2;

// Change it with anything that changes the pages or the index.
constexpr std::string_view kRecipe = "atlas 2";

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Value IndexEntry(const Drawing& drawing, const AtlasLayout::Slot& slot) {
  const auto [left, top, right, bottom] = drawing.slice;
  // Sizes and positions are in design pixels, so one entry serves both the @1 and the @2 page.
  return Value::Table({{"size", ToVec2(drawing.Size().width, drawing.Size().height)},
                       {"pivot", drawing.pivot},
                       {"slice", Value::List({left, top, right, bottom})},
                       {"page", slot.page},
                       {"at", ToVec2(slot.x, slot.y)},
                       {"abuts", drawing.abuts},
                       {"opaque", drawing.pixels.IsOpaque()}});
}

void CompileFile(Build& build, const std::string& source) {
  const std::vector<Drawing> drawings = ReadDrawings(build, source);
  // Kept in the order of the drawings, because slots are matched to drawings by index from here
  // on.
  std::vector<PixelBox> sizes(drawings.size());
  std::ranges::transform(drawings, sizes.begin(), &Drawing::Size);
  const AtlasLayout layout = LayOutAtlas(sizes);

  const std::string stem = std::string(Sprite::kFolder) + ResourcePath(source);
  for (int page = 0; page < std::ssize(layout.pages); ++page) {
    Bitmap dense(layout.pages[page].width * kDensity, layout.pages[page].height * kDensity);
    for (size_t i = 0; i < drawings.size(); ++i) {
      const AtlasLayout::Slot& slot = layout.slots[i];
      // A slot at x 5 starts at texel 10 of the dense page.
      if (slot.page == page) dense.Paste(drawings[i].pixels, slot.x * kDensity, slot.y * kDensity);
    }
    // The half-size page must come first, as ToPng consumes the dense one. Averaging while still
    // premultiplied keeps transparent pixels from tinting the result.
    build.Write(fmt::format("{}.{}@1.png", stem, page), dense.Halved().ToPng());
    build.Write(fmt::format("{}.{}@2.png", stem, page), std::move(dense).ToPng());
  }

  Value index = Value::Table();
  for (size_t i = 0; i < drawings.size(); ++i) {
    index.Set(drawings[i].id, IndexEntry(drawings[i], layout.slots[i]));
  }
  build.Write(stem + std::string(Sprite::kIndexExtension), index.ToJson());
}

}  // namespace

void CompileArt(Build& build) {
  const std::vector<std::string> sources = build.Sources("art", ".svg");
  std::atomic<size_t> next = 0;
  // Declared after the sources and the counter, so the threads are joined before what they refer
  // to is destroyed.
  std::vector<std::jthread> workers;
  // hardware_concurrency may return 0 when the count is unknown; one worker still runs then.
  while (workers.size() < std::max(1U, std::thread::hardware_concurrency())) {
    workers.emplace_back([&] {
      for (size_t i = next++; i < sources.size(); i = next++) {
        build.Derive({sources[i]}, kRecipe, [&] { CompileFile(build, sources[i]); });
      }
    });
  }
}

}  // namespace content
