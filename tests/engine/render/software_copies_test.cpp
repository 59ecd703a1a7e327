#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/compositor.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/picture.h"

namespace engine {
namespace {

// A window pixel's colour as "rgb", one hexadecimal digit a channel.
std::string Colour(const Snapshot& snapshot, int x, int y) {
  const Color color = snapshot.At(x, y);
  const auto digit = [](float channel) { return std::lround(channel * 255) / 16; };
  return fmt::format("{:x}{:x}{:x}", digit(color.r), digit(color.g), digit(color.b));
}

// A point in design pixels and the colour expected there.
struct Seen {
  int x;
  int y;
  const char* colour;
};

// Draws as the display's widgets are drawn, on a window of that size, and checks what is seen.
void ExpectDrawn(const std::function<void(Canvas&)>& draw, const std::vector<Seen>& seen,
                 PixelSize size = {}, DisplayKind kind = DisplayKind::Software) {
  Picture picture;
  Singleton<Screen>().Resize(size.width, size.height);
  Singleton<Compositor>().Overlay(OverlayPass::Widgets).Add({&picture, [&draw](Canvas& canvas) {
                                                               draw(canvas);
                                                             }});
  picture.Take(kind);
  const float scale = Singleton<Screen>().PixelScale();
  for (const auto& [x, y, colour] : seen) {
    const auto pixel = [&](int design) {
      return static_cast<int>(static_cast<float>(design) * scale);
    };
    EXPECT_EQ(Colour(picture.snapshot, pixel(x), pixel(y)), colour) << x << ", " << y;
  }
}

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

// A kept copy is rounded to whole values once more than one drawn anew, before it is blended.
constexpr int kKeptRounding = 3;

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
      EXPECT_LE(LargestDifference(picture.snapshot, fresh), kKeptRounding) << "frame " << frame;
      EXPECT_EQ(picture.At({0, 0.2f}), c.seen) << "frame " << frame;
    }
  }
  // Fading, with a new opacity every frame.
  ball.GetObject().SetLocalScale({1.7f, 1.7f});
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    ball.color = {0, 1, 1, 0.9f - 0.3f * static_cast<float>(frame)};
    const Snapshot fresh = Display(DisplayKind::Software).TakeSnapshot();
    EXPECT_LE(LargestDifference(kept.TakeSnapshot(), fresh), kKeptRounding);
  }
}

// What a later opaque copy hides is left out, and only that: not what shows above or beside it,
// outside its clip, or under what is drawn see-through. OpenGL leaves out hidden rectangles alike.
TEST(SoftwareCopies, LeaveOutOnlyWhatLaterOpaqueCopiesHide) {
  const auto sprite = [](const char* name) { return *RequireAsset<Sprite>(name); };
  const auto draw = [&](Canvas& canvas) {
    const Sprite& halves = sprite("test/blocks/halves");
    const Sprite& white = sprite("test/blocks/white");
    // At its own size; its lower half is hidden by two pieces side by side.
    canvas.DrawStretched(halves, {100, 100, 100, 50}, {});
    canvas.DrawStretched(white, {100, 125, 50, 40}, {});
    canvas.DrawStretched(white, {150, 125, 50, 40}, {});
    canvas.DrawStretched(sprite("test/blocks/ball"), {110, 130, 30, 30}, {});
    // Its upper border is hidden.
    canvas.DrawStretched(sprite("test/blocks/framed"), {300, 100, 40, 40}, {});
    canvas.DrawStretched(white, {290, 80, 60, 35}, {});
    // Hidden only within the clip.
    canvas.DrawStretched(halves, {550, 100, 300, 200}, {});
    canvas.PushClip({600, 100, 100, 100}, {});
    canvas.DrawStretched(white, {550, 100, 300, 200}, {});
    canvas.PopClip();
    // Its top is hidden, and the rest of it stays where it was.
    canvas.DrawStretched(white, {100, 400, 400, 200}, {});
    canvas.DrawStretched(sprite("test/backdrop/band"), {100, 400, 400, 200}, {});
    canvas.DrawStretched(white, {100, 380, 400, 80}, {});
    // Not hidden by what lets it show through.
    canvas.DrawStretched(halves, {900, 100, 200, 100}, {});
    canvas.DrawStretched(white, {900, 100, 200, 100}, {}, {.tint = {0, 1, 0, 0.6f}});
  };
  for (const auto& [size, kind] : {std::pair{PixelSize{1280, 720}, DisplayKind::Software},
                                   std::pair{PixelSize{1920, 1080}, DisplayKind::Software},
                                   std::pair{PixelSize{1280, 720}, DisplayKind::Offscreen},
                                   std::pair{PixelSize{1920, 1080}, DisplayKind::Offscreen}}) {
    SCOPED_TRACE(testing::Message()
                 << size.width << (kind == DisplayKind::Software ? "" : " OpenGL"));
    ExpectDrawn(draw,
                {{110, 100, "f00"},
                 {190, 110, "00f"},
                 {110, 124, "f00"},
                 {110, 126, "fff"},
                 {190, 150, "fff"},
                 {125, 150, "ff0"},
                 {570, 150, "f00"},
                 {650, 150, "fff"},
                 {800, 150, "00f"},
                 {650, 250, "f00"},
                 {950, 150, "690"},
                 {1050, 150, "096"},
                 {320, 120, "0f0"},
                 {320, 136, "f00"},
                 {150, 450, "fff"},
                 {150, 480, "66f"},
                 {400, 530, "0f0"},
                 {150, 575, "f00"}},
                size, kind);
  }
}

// A large picture is copied plainly where it is opaque and not at all where it is clear: it must
// look as blended whole, over what is drawn before it. OpenGL parts it alike where it is drawn
// texel for pixel.
TEST(SoftwareCopies, DrawALargePictureInPartsThatLookAsBlendedWhole) {
  for (const DisplayKind kind : {DisplayKind::Software, DisplayKind::Offscreen}) {
    SCOPED_TRACE(kind == DisplayKind::Software ? "software" : "OpenGL");
    ExpectDrawn(
        [](Canvas& canvas) {
          const Rect area{100, 100, 400, 200};
          canvas.DrawStretched(*RequireAsset<Sprite>("test/blocks/white"), area, {});
          canvas.DrawStretched(*RequireAsset<Sprite>("test/backdrop/band"), area, {});
        },
        {{150, 120, "fff"},
         {150, 180, "66f"},
         {150, 275, "f00"},
         {400, 230, "0f0"},
         {480, 160, "fff"},
         {480, 290, "f00"}},
        {}, kind);
  }
}

// A turned picture goes through a picture of its own: it must land where it would have, also when
// the window's edge or a clip cuts it.
TEST(SoftwareCopies, DrawTurnedPicturesWhereTheyLieAndOnlyWithinTheClip) {
  ExpectDrawn(
      [](Canvas& canvas) {
        canvas.FillRect({0, 0, 1280, 720}, {}, {.tint = {1, 1, 1, 1}});
        const Sprite& ball = *RequireAsset<Sprite>("test/blocks/ball");
        const Rect around{-50, -50, 100, 100};
        canvas.DrawStretched(ball, around, Affine::Place({300, 300}, 30));
        canvas.DrawStretched(ball, around, Affine::Place({10, 300}, 30));
        canvas.PushClip({600, 250, 40, 100}, {});
        canvas.DrawStretched(ball, around, Affine::Place({640, 300}, 30));
        canvas.PopClip();
      },
      {{300, 300, "ff0"},
       {380, 300, "fff"},
       {2, 300, "ff0"},
       {90, 300, "fff"},
       {630, 300, "ff0"},
       {650, 300, "fff"}});
}

// The software renderer's copies are blended by a compositor that keeps the pages' colours
// multiplied by their opacity: faded, added, tinted, stretched or turned, a copy must blend as SDL
// blends, and a turned opaque one must leave its clear corners alone.
TEST(SoftwareCopies, BlendFadedAddedTintedAndTurnedCopiesAsTheyShouldLook) {
  struct Case {
    Paint paint;
    Vec2 scale;
    float degrees;
    const char* middle;
  };
  const Case cases[] = {
      {{.tint = {1, 0, 0, 0.6f}}, {1, 1}, 0, "b11"},
      {{.tint = {0, 1, 0, 0.6f}, .additive = true}, {1, 1}, 0, "4e4"},
      {{.tint = {1, 1, 1, 0.6f}}, {1.2f, 0.6f}, 0, "bbb"},
      {{.tint = {0, 0, 1, 1}}, {1, 1}, 30, "00f"},
      {{.tint = {1, 1, 1, 1}}, {1.5f, 1.5f}, 45, "fff"},
      {{.tint = {1, 0, 0, 0.6f}}, {1, 1}, 30, "b11"},
  };
  const Rect around{-30, -30, 60, 60};
  const auto placeOf = [&](const Case& c) {
    return Vec2{150 + 200 * static_cast<float>(&c - std::begin(cases)), 300};
  };
  std::vector<Seen> seen;
  for (const Case& c : cases) {
    const Vec2 middle = placeOf(c);
    seen.push_back({static_cast<int>(middle.x), static_cast<int>(middle.y), c.middle});
    // Inside the bounds of the turned square, outside the square itself.
    seen.push_back({static_cast<int>(middle.x) + 40, static_cast<int>(middle.y) - 40, "444"});
  }
  ExpectDrawn(
      [&](Canvas& canvas) {
        canvas.FillRect({0, 0, 1280, 720}, {}, {.tint = {0.3f, 0.3f, 0.3f, 1}});
        for (const Case& c : cases) {
          canvas.DrawStretched(*RequireAsset<Sprite>("test/blocks/white"), around,
                               Affine::Place(placeOf(c), c.degrees, c.scale), c.paint);
        }
      },
      seen);
}

// A turned picture is turned as a whole: mirrored either way it must still show each of its parts
// where they lie.
TEST(SoftwareCopies, TurnMirroredPicturesAsAWhole) {
  struct Part {
    Vec2 at;  // from the middle of the band
    const char* colour;
  };
  const Part parts[] = {
      {{-100, -20}, "66f"}, {{100, 20}, "0f0"}, {{0, 75}, "f00"}, {{-100, -80}, "fff"}};
  for (const Vec2 scale : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
    SCOPED_TRACE(testing::Message() << scale.x << ", " << scale.y);
    const Affine place = Affine::Place({640, 360}, 30, scale);
    Picture picture;
    Singleton<Screen>().Resize(1280, 720);
    Singleton<Compositor>()
        .Overlay(OverlayPass::Widgets)
        .Add({&picture, [&](Canvas& canvas) {
                canvas.FillRect({0, 0, 1280, 720}, {}, {.tint = {1, 1, 1, 1}});
                canvas.DrawStretched(*RequireAsset<Sprite>("test/backdrop/band"),
                                     {-200, -100, 400, 200}, place);
              }});
    picture.Take();
    for (const auto& [at, colour] : parts) {
      const Vec2 seen = place.Point(at);
      EXPECT_EQ(Colour(picture.snapshot, static_cast<int>(seen.x), static_cast<int>(seen.y)),
                colour)
          << at.x << ", " << at.y;
    }
  }
}

}  // namespace
}  // namespace engine
