#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/picture.h"

namespace engine {
namespace {

// The largest difference of one channel between two pictures of a size.
int LargestDifference(const Snapshot& a, const Snapshot& b) {
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      const auto channel = [&](const Snapshot& s) {
        return static_cast<int>(s.pixels[i] >> shift & 255);
      };
      largest = std::max(largest, std::abs(channel(a) - channel(b)));
    }
  }
  return largest;
}

// The software renderer keeps what it stretches and tints from one frame to the next: what it
// keeps must look as a copy drawn anew, and follow every change of size and tint.
TEST(SoftwareCopies, KeptStretchedAndTintedLookAsDrawnAnewAndFollowChanges) {
  struct Case {
    Vec2 scale;
    Color tint;
    const char* seen;
  };
  const Case cases[] = {{{1.7f, 1.7f}, {1, 1, 1, 1}, "ff0"},
                        {{1.7f, 1.7f}, {0, 1, 1, 0.6f}, "090"},
                        {{1, 1}, {1, 0, 0, 1}, "f00"},
                        {{0.6f, 2.2f}, {1, 1, 1, 0.6f}, "990"}};
  Picture picture;
  SpriteRenderer& ball =
      TestEngine::Make(R"({"components": {"SpriteRenderer": {"sprite": "test/blocks/ball"}}})")
          .Require<SpriteRenderer>();
  Display kept(DisplayKind::Software);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale.x << " " << c.seen);
    ball.GetObject().SetLocalScale(c.scale);
    ball.color = c.tint;
    const Snapshot fresh = Display(DisplayKind::Software).TakeSnapshot();
    for (int frame = 0; frame < 3; ++frame) {
      picture.snapshot = kept.TakeSnapshot();
      EXPECT_LE(LargestDifference(picture.snapshot, fresh), 2) << "frame " << frame;
      EXPECT_EQ(picture.At({0, 0.2f}), c.seen) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace engine
