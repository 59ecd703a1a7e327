#include <gtest/gtest.h>

#include "tests/engine/render/picture.h"

namespace engine {
namespace {

// A square of one sprite.
void Tiles(const std::string& sprite, int count) {
  std::string row;
  for (int i = 0; i < count; ++i) row += "01";
  TestEngine::Make(
      fmt::format(R"({{"components": {{"TileRenderer": {{"sprites": ["{}"], "rows": ["{}"]}}}}}})",
                  sprite, fmt::join(std::vector(count, row), "\", \"")));
}

// The share of the view from that point where the black background shows.
float BareShare(Picture& picture, Vec2 point) {
  Singleton<Screen>().Resize(333, 187);
  picture.camera.GetObject().SetPosition(point);
  picture.RunFrames(1);
  picture.Take();
  const auto& pixels = picture.snapshot.pixels;
  const auto bare = std::count_if(pixels.begin(), pixels.end(),
                                  [](std::uint32_t pixel) { return (pixel >> 8 & 0xff) < 0x40; });
  return static_cast<float>(bare) / static_cast<float>(pixels.size());
}

TEST(TileRenderer, LeavesNoSeamOrGapAtAnyPlaceOrZoom) {
  Picture picture;
  Tiles("terrain/greenfield/ground", 40);
  for (const float z : {-6.72f, -5.32f, -6.01f}) {
    picture.camera.GetObject().SetLocalZ(z);
    for (const Vec2 point : {Vec2{12.8f, -12.8f}, {7.013f, -4.337f}, {18.555f, -21.2f}}) {
      EXPECT_EQ(BareShare(picture, point), 0) << z << " " << point.x;
    }
  }
}

TEST(TileRenderer, DrawsALargeSpriteWhoseCellIsOutOfView) {
  Picture picture;
  Tiles("terrain/greenfield_props/tree", 1);
  EXPECT_EQ(BareShare(picture, {100, 100}), 1);
  // The view's bottom left corner lies in the crown, above the cell and right of it.
  EXPECT_LT(BareShare(picture, {6.4f + 0.9f, 3.6f + 0.5f}), 0.995f);
}

}  // namespace
}  // namespace engine
