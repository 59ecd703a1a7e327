/*
 * Draws small scenes and compares single pixels with the colours expected there, for both the
 * software and the OpenGL renderer where the test takes a parameter. A Picture brings the engine
 * and camera: a test sets up objects or overlays, takes a picture and reads it at a point in world
 * units or at a pixel. The visibility tests need only frames and no picture, and the last test
 * checks text decoding on its own. Black stands for places where nothing was drawn.
 */
#include <gtest/gtest.h>

#include "engine/render/compositor.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/utf8.h"
#include "tests/engine/render/picture.h"

namespace engine {
namespace {

// Makes an object that shows one of the test sprites, with more fields of the renderer if given.
// The comma is added only when there are fields, since JSON allows none at the end, and the
// doubled braces are how fmt writes a single one.
SpriteRenderer& Show(std::string_view sprite, std::string_view fields = "") {
  return TestEngine::Make(fmt::format(R"({{"components": {{"SpriteRenderer":
                                        {{"sprite": "test/blocks/{}"{}{}}}}}}})",
                                      sprite, fields.empty() ? "" : ",", fields))
      .Require<SpriteRenderer>();
}

class EitherRenderer : public testing::TestWithParam<DisplayKind> {};

TEST_P(EitherRenderer, DrawsEachModeAndLookOfASprite) {
  struct Case {
    const char* sprite;
    const char* fields;
    // Points are measured from the sprite's centre, and colours have one hex digit per channel.
    // Green with an alpha of 88 over black, for example, reads as 080.
    std::vector<std::pair<Vec2, const char*>> colours;
  };
  // The points sit close to either side of an edge where they can. A tiled width of 1.7 ends at
  // 0.85, so 0.8 has colour and 0.9 has none; a clockwise fill of a quarter covers the upper right
  // alone.
  const Case cases[] = {
      {"halves", "", {{{-0.3f, 0}, "f00"}, {{0.3f, 0}, "00f"}, {{0, 0.3f}, "000"}}},
      {"halves", R"("flipX": true)", {{{-0.3f, 0}, "00f"}}},
      {"ball", "", {{{0, 0.3f}, "ff0"}, {{0, -0.05f}, "000"}}},
      {"white", R"("color": "#00ff0088")", {{{0, 0}, "080"}}},
      {"framed",
       R"("drawMode": "Sliced", "size": [1.6, 1])",
       {{{0.75f, 0}, "f00"}, {{0.65f, 0.35f}, "0f0"}, {{0, 0.45f}, "f00"}}},
      {"halves",
       R"("drawMode": "Tiled", "size": [1.7, 0])",
       {{{-0.1f, 0}, "00f"}, {{0.4f, 0}, "f00"}, {{0.8f, 0}, "00f"}, {{0.9f, 0}, "000"}}},
      {"halves",
       R"("drawMode": "Filled", "fillMethod": "FromRight", "fillAmount": 0.3)",
       {{{0.3f, 0}, "00f"}, {{0.1f, 0}, "000"}}},
      {"white",
       R"("drawMode": "Filled", "fillMethod": "Clockwise", "fillAmount": 0.25)",
       {{{0.2f, 0.25f}, "fff"}, {{0.2f, -0.2f}, "000"}, {{-0.2f, 0.2f}, "000"}}},
      {"white",
       R"("material": {"look": "Repeat", "_ScaleX": 2.1, "_ScaleY": 1.1})",
       {{{0.6f, 0}, "fff"}, {{0.66f, 0}, "000"}}},
      {"ball",
       R"("material": {"look": "Echo", "_Offset0": [-0.5, 0]})",
       {{{0, 0.2f}, "ff0"}, {{-0.5f, 0.2f}, "660"}}},
      {"white",
       R"("material": {"look": "Quicksand", "_Size": [2, 1]})",
       {{{0.6f, 0.1f}, "fff"}, {{-0.6f, -0.4f}, "fff"}, {{0, 0.25f}, "000"}, {{0.7f, 0}, "000"}}},
      {"framed",
       R"("material": {"look": "Rope", "_Length": 0.8})",
       {{{0, -0.5f}, "0f0"}, {{0, -0.75f}, "f00"}, {{0, -0.85f}, "000"}}},
      {"framed",
       R"("material": {"look": "Chain", "_Scale": 0.8})",
       {{{0, 0.5f}, "0f0"}, {{0, -0.1f}, "000"}}},
  };
  Picture picture;
  const auto placeOf = [&](const Case& c) {
    // The place follows from the case's index in the array, five to a row and two units apart, so
    // it must be given the element itself and not a copy.
    const auto [row, column] = std::div(static_cast<int>(&c - std::begin(cases)), 5);
    return Vec2{static_cast<float>(column - 2), static_cast<float>(row - 1)} * 2;
  };
  // All cases share one picture, so a sprite that spills over into its neighbour's place would
  // show up there too.
  for (const Case& c : cases) Show(c.sprite, c.fields).GetObject().SetPosition(placeOf(c));
  picture.Take(GetParam());
  for (const Case& c : cases) {
    for (const auto& [point, colour] : c.colours) {
      EXPECT_EQ(picture.At(placeOf(c) + point), colour)
          << c.sprite << " " << c.fields << " at " << point.x << ", " << point.y;
    }
  }
}

TEST_P(EitherRenderer, LeavesNoSeamBetweenTilesAtAnySizeOrZoom) {
  // The camera's depth sets the zoom, so with the window's size it gives the tiles a different
  // size in pixels in each case, and the camera's uneven position shifts their edges as well.
  for (const auto [size, z] : {std::pair{PixelSize{1280, 720}, -5.32f},
                               {{1366, 768}, -6.72f},
                               {{1920, 1080}, -6.72f},
                               {{701, 533}, -6.1f}}) {
    Picture picture;
    Singleton<Screen>().Resize(size.width, size.height);
    picture.camera.GetObject().SetPosition({100.013f, 0.337f});
    picture.camera.GetObject().SetLocalZ(z);
    for (int column = 144; column < 169; ++column) {
      for (int row = -6; row < 8; ++row) {
        Show("white").GetObject().SetPosition(
            Vec2{static_cast<float>(column), static_cast<float>(row)} * 0.64f);
      }
    }
    picture.Take(GetParam());
    // The least pixel of the whole picture, without its top byte, must still be almost full white.
    // A single dark pixel showing through a seam pulls it down.
    EXPECT_GE(std::ranges::min(picture.snapshot.pixels) & 0xffffff, 0xfc0000U) << size.width;
  }
}

TEST_P(EitherRenderer, ClipsAndGreysAndDrawsTextOfBothFontsWithinItsMeasure) {
  Picture picture;
  const std::string text = "Hi 日本";
  const TextStyle style{.size = 80, .outline = 4, .outlineColor = {1, 0, 0, 1}};
  Singleton<Compositor>()
      .Overlay(OverlayPass::Widgets)
      .Add({&picture, [&](Canvas& canvas) {
              // Clips add up: the left half and the lower half leave the lower left quarter. Of
              // the sprite, only the part from 540 to 640 across and 360 to 420 down is left.
              canvas.PushClip({0, 0, 640, 720}, {});
              canvas.PushClip({0, 360, 1280, 360}, {});
              canvas.DrawStretched(*RequireAsset<Sprite>("test/blocks/halves"),
                                   {540, 300, 400, 120}, {}, {.greyed = true});
              canvas.PopClip();
              canvas.PopClip();
              canvas.DrawText(text, {100, 100}, style, {}, {});
              // Greyed as triangles too, from a sprite that is not the first of its page.
              const Sprite& framed = *RequireAsset<Sprite>("test/blocks/framed");
              // The fan of triangles and the plain rectangle below show the same sprite 300 pixels
              // apart, so that their greys can be compared point by point.
              canvas.DrawFilled(framed, {100, 500, 200, 100}, FillMethod::Clockwise, 0.99f, {},
                                {.greyed = true});
              canvas.DrawStretched(framed, {400, 500, 200, 100}, {}, {.greyed = true});
            }});
  picture.Take(GetParam());
  // A unit is 100 pixels, so this point is pixel (590, 390), inside both clips. The two black
  // points checked further down, (690, 390) and (590, 330), each fall outside one of them.
  EXPECT_EQ(picture.At({-0.5f, -0.3f}), "444");
  const Snapshot& shot = picture.snapshot;
  for (const int x : {110, 125, 200}) {
    const Color fan = shot.At(x, 550);
    EXPECT_TRUE(fan.r == fan.g && fan.g == fan.b) << x;
    EXPECT_NEAR(fan.r, shot.At(x + 300, 550).r, 0.02f) << x;
  }
  // The samples must differ among themselves, or one flat grey would pass the comparison above.
  EXPECT_GT(std::abs(shot.At(110, 550).r - shot.At(200, 550).r), 0.05f);
  EXPECT_EQ(picture.At({0.5f, -0.3f}), "000");
  EXPECT_EQ(picture.At({-0.5f, 0.3f}), "000");

  int right = 0;
  int lowest = 0;
  // Searches the part of the picture that holds nothing but the text for its rightmost and lowest
  // bright pixel. Red is enough to count, so the red outline is included.
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (picture.snapshot.At(x, y).r < 0.5f) continue;
      right = std::max(right, x);
      lowest = y;
    }
  }
  EXPECT_NEAR(right, 100 + Singleton<Fonts>().Width(text, style), 6);
  EXPECT_NEAR(lowest, 108, 8);
  // The Japanese character is as wide as the font size, which tells that it was measured with a
  // font that has it.
  EXPECT_NEAR(Singleton<Fonts>().Width("日", style), style.size, 1);
}

// The names go by index, so their order must match that of the values.
INSTANTIATE_TEST_SUITE_P(Drawing, EitherRenderer,
                         testing::Values(DisplayKind::Software, DisplayKind::Offscreen),
                         [](const auto& info) { return info.index == 0 ? "Software" : "OpenGl"; });

// Without a window manager a window never grows after it is made, so one that is to fill the
// screen must be made at the screen's size: its first picture is laid out as its last.
TEST(Drawing, MakesAFullScreenWindowAsLargeAsTheScreen) {
  const TestEngine engine;
  Singleton<Screen>().Resize(1280, 720);
  Singleton<Screen>().fullScreen = true;
  Display display(DisplayKind::Offscreen);
  // Read before any event is handled and compared again afterwards: a size that came late, through
  // an event, would make the two differ. That it is no longer 1280 shows that the screen's own
  // size was taken.
  const PixelSize made{Singleton<Screen>().Width(), Singleton<Screen>().Height()};
  display.PumpEvents();
  EXPECT_EQ(made.width, Singleton<Screen>().Width());
  EXPECT_EQ(made.height, Singleton<Screen>().Height());
  EXPECT_NE(made.width, 1280);
}

// SDL's software triangles once read outside the page of a large turned picture and crashed.
TEST(Drawing, TurnsALargePictureInSoftwareAtAnyAngle) {
  Picture picture;
  Singleton<Screen>().Resize(2340, 1080);
  Object& square =
      TestEngine::Make(R"({"components": {"SpriteRenderer": {"sprite": "test/large/square"}}})");
  // Stops short of 90, where the line between the colours would pass through the points. At 84
  // degrees they are still cos 84 = 0.1 away from it, each on its own side.
  for (int degrees = 0; degrees < 90; degrees += 6) {
    square.SetLocalAngle(static_cast<float>(degrees));
    picture.Take();
    EXPECT_EQ(picture.At({0, 1}), "f00") << degrees;
    EXPECT_EQ(picture.At({0, -1}), "00f") << degrees;
  }
}

// Each step changes one key that outranks the one before: depth, then order, then layer, then the
// mask and last the overlays. The sprite that loses keeps its earlier advantage, which shows that
// the new key really wins over it.
TEST(Drawing, SortsByLayerThenOrderThenDepthWithTheMaskAndOverlaysOnTop) {
  Picture picture;
  const auto top = [&] {
    picture.Take();
    return picture.At({});
  };
  SpriteRenderer& red = Show("white", R"("color": "#ff0000")");
  SpriteRenderer& blue = Show("white", R"("color": "#0000ff")");
  // With every key equal, the sprite made later is on top.
  EXPECT_EQ(top(), "00f");
  red.GetObject().SetLocalZ(-1);
  EXPECT_EQ(top(), "f00");
  blue.sortingOrder = 1;
  EXPECT_EQ(top(), "00f");
  red.SetSortingLayer("ForeEffect");
  EXPECT_EQ(top(), "f00");
  picture.camera.GetObject().Add<ScreenMask>().color = {0, 1, 0, 1};
  EXPECT_EQ(top(), "0f0");
  // The console is added first and the widgets after it, yet the console's white stays on top, so
  // it is the pass that decides and not the order of adding.
  for (const auto& [pass, rgb] :
       {std::pair{OverlayPass::Console, 0xffffffU}, {OverlayPass::Widgets, 0xffff00U}}) {
    // The colour is captured by value because the handler runs after this loop's variables have
    // gone.
    Singleton<Compositor>().Overlay(pass).Add(Unowned([rgb](Canvas& canvas) {
      canvas.FillRect(canvas.VisibleArea(), {}, {.tint = Color::FromRgb(rgb)});
    }));
  }
  EXPECT_EQ(top(), "fff");
}

TEST(Drawing, ShowsAHostedObjectOnlyWhereItsHostDrawsIt) {
  Picture picture;
  Object& shown = Show("white").GetObject();
  picture.RunFrames(1);
  const Hosted& host = Object::Create("host").Add<Hosted>();
  // From here the sprite is left out of the ordinary drawing and appears only through the host's
  // Draw.
  shown.SetParent(&host.GetObject());
  Singleton<Compositor>().Overlay(OverlayPass::Widgets).Add({&picture, [&](Canvas& canvas) {
                                                               // Pixel 840 is 200 right of the middle at 640, which
                                                               // makes two units. The sprite must therefore show at
                                                               // (2, 0) and no longer at its own place.
                                                               host.Draw(canvas,
                                                                         Affine::Place({840, 360}) *
                                                                             kUnitsToPixels);
                                                             }});
  picture.Take();
  EXPECT_EQ(picture.At({0, 0}), "000");
  EXPECT_EQ(picture.At({2, 0}), "fff");

  shown.SetParent(nullptr);
  picture.Take();
  EXPECT_EQ(picture.At({0, 0}), "fff");
}

// Ten moves of 0.2 take the object to x 2, so the point at 1.5 lies on the path behind it.
// Clearing takes effect in the very next picture, without another move.
TEST(Drawing, ATrailFollowsItsObjectUntilCleared) {
  Picture picture;
  auto& trail = Object::Create("apple").Add<TrailRenderer>();
  for (int i = 0; i < 10; ++i) {
    trail.GetObject().Move({0.2f, 0});
    picture.RunFrames(1);
  }
  picture.Take();
  EXPECT_NE(picture.At({1.5f, 0}), "000");
  trail.Clear();
  picture.Take();
  EXPECT_EQ(picture.At({1.5f, 0}), "000");
}

struct Watcher : Component {
  void OnBecameVisible() override { seen += '+'; }
  void OnBecameInvisible() override { seen += '-'; }
  std::string seen;
};

// The view is 12.8 units wide and ends at 6.4, so the sprite at 6.8 starts just outside and a
// camera move of 0.2 brings its edge in. Zooming in shuts it out, a further move brings it back,
// and disabling the renderer counts as going out of view. The string keeps growing, so a repeated
// or missing report would show.
TEST(Visibility, FollowsTheCameraItsZoomAndTheRendererWithNothingDrawn) {
  Picture picture;
  SpriteRenderer& renderer = Show("white");
  renderer.GetObject().SetPosition({6.8f, 0});
  const auto& watcher = renderer.GetObject().Add<Watcher>();
  const auto seen = [&] {
    picture.RunFrames(2);
    return watcher.seen;
  };
  EXPECT_EQ(seen(), "");
  picture.camera.GetObject().Move({0.2f, 0});
  EXPECT_EQ(seen(), "+");
  picture.camera.GetObject().SetLocalZ(-5.32f);
  EXPECT_EQ(seen(), "+-");
  picture.camera.GetObject().Move({3, 0});
  EXPECT_EQ(seen(), "+-+");
  renderer.SetEnabled(false);
  EXPECT_EQ(seen(), "+-+-");
}

// Coming into view, it destroys another object that comes into view with it, and then its own.
struct Vanisher : Component {
  void OnBecameVisible() override {
    // The other goes first: this component's own object takes the member along, so nothing here
    // may be read after the line below.
    if (also) also->DestroyNow();
    GetObject().DestroyNow();
  }
  Ref<Object> also;
};

TEST(Visibility, AnObjectMayDestroyItselfAndOthersAsItComesIntoView) {
  Picture picture;
  // Held as references that turn false when their target is destroyed, so they can still be asked
  // at the end.
  std::vector<Ref<Vanisher>> vanishers;
  for (const float x : {7.0f, 7.5f}) {
    Object& object = Show("white").GetObject();
    object.SetPosition({x, 0});
    vanishers.emplace_back(object.Add<Vanisher>());
  }
  // The first to hear of it takes the second, which has yet to.
  vanishers[0]->also = vanishers[1]->GetObject();
  // One move brings both objects into view, so their reports are due in the same frame.
  picture.camera.GetObject().Move({2, 0});
  picture.RunFrames(2);
  EXPECT_FALSE(vanishers[0] || vanishers[1]);
}

TEST(Utf8, RoundTripsAndSurvivesMalformedText) {
  // One character each of one, two, three and four bytes.
  const std::string text = "aé日\U0001F98A";
  EXPECT_TRUE(DecodeUtf8(text) == U"aé日\U0001F98A");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
  // A stray continuation byte becomes one replacement character, and so does a three-byte
  // character cut off after two, not one per byte. The letter between them is kept.
  EXPECT_TRUE(DecodeUtf8("\x80z\xe6\x97") == U"\ufffdz\ufffd");
}

}  // namespace
}  // namespace engine
