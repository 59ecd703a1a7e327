/*
 * Draws the same scenes by two routes and counts the pixels on which they part. DrawBoth runs a
 * set of canvas calls on two pictures of different formats, one of which keeps the compositor out,
 * and CountUnlike compares the results with a small tolerance or none. The last test goes round
 * the canvas and drives the compositor directly, with its own loops off and then on. Each
 * comparison stands beside a check that enough pixels changed, since two empty pictures would
 * agree as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/render/fonts.h"
#include "engine/render/sdl/sdl_canvas.h"
#include "engine/resources/resources.h"
#include "tests/support/test_engine.h"

namespace engine {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// What SDL's software renderer alone draws, on a picture whose format the compositor does not
// take, against what it draws with the compositor.
struct Pictures {
  SdlPtr<SDL_Surface> bySdl;
  SdlPtr<SDL_Surface> composited;
};

// `before` runs once on each picture, ahead of the two drawn frames. Renderer and canvas are made
// anew for each picture, so nothing a canvas holds passes from one picture, or one call, to the
// next.
Pictures DrawBoth(
    const std::function<void(Canvas&)>& draw,
    const std::function<void(Canvas&)>& before = [](Canvas&) {}) {
  Pictures pictures;
  // The pairs hold pointers to the members, so assigning through `picture` fills the result
  // itself.
  for (const auto& [picture, format] : {std::pair{&pictures.bySdl, SDL_PIXELFORMAT_ARGB8888},
                                        std::pair{&pictures.composited, SDL_PIXELFORMAT_RGB888}}) {
    *picture = Own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format), "no picture");
    // Declared ahead of the canvas that uses it, so it is destroyed after it. The surface belongs
    // to `pictures` and outlives both.
    const SdlPtr<SDL_Renderer> renderer =
        Own(SDL_CreateSoftwareRenderer(picture->get()), "no renderer");
    SdlCanvas canvas(renderer.get(), Singleton<Fonts>(), picture->get());
    canvas.BeginFrame(1);
    before(canvas);
    // Twice, for what is kept from the frame before.
    for (int frame = 0; frame < 2; ++frame) {
      canvas.BeginFrame(1);
      // Opaque over the whole picture: without it the second frame's see-through shapes would
      // blend over those of the first.
      canvas.FillRect({0, 0, kWidth, kHeight}, {}, {.tint = {0.3f, 0.3f, 0.3f, 1}});
      draw(canvas);
      canvas.EndFrame();
    }
  }
  return pictures;
}

// Pixels whose colour differs by more than `tolerance` in a channel.
int CountUnlike(const SdlPtr<SDL_Surface>& a, const SdlPtr<SDL_Surface>& b, int tolerance) {
  int unlike = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto channels = [&](const SdlPtr<SDL_Surface>& picture) {
        SDL_Color color{};
        // Each pixel is unpacked by its own picture's format, so the two formats compare by colour
        // alone and the top byte, opacity in one and unused in the other, does not count.
        SDL_GetRGB(PixelRow(*picture, y)[x], picture->format, &color.r, &color.g, &color.b);
        return color;
      };
      const SDL_Color one = channels(a);
      const SDL_Color other = channels(b);
      // A difference equal to the tolerance still passes: with 4, channels of 100 and 104 are
      // alike, 100 and 105 are not.
      if (std::abs(one.r - other.r) > tolerance || std::abs(one.g - other.g) > tolerance ||
          std::abs(one.b - other.b) > tolerance) {
        ++unlike;
      }
    }
  }
  return unlike;
}

// SDL's colours across a turned triangle, and text faded after it was kept tinted, are up to this
// far off.
constexpr int kRounding = 4;
// Pixels whose middles lie on an edge, which either may take.
constexpr int kEdgePixels = 16;

// The compositor fills, shades and copies what SDL would have drawn; what it cannot shade, SDL
// still draws.
TEST(PixelCompositor, DrawsAsSdlAloneWould) {
  struct Case {
    const char* what;
    std::function<void(Canvas&)> draw;
  };
  TestEngine engine;
  const Sprite& white = *RequireAsset<Sprite>("test/blocks/white");
  const Sprite& framed = *RequireAsset<Sprite>("test/blocks/framed");
  const Case cases[] = {
      {"gradients, fading and across",
       [](Canvas& canvas) {
         canvas.FillGradient({20, 20, 300, 200}, {1, 0.8f, 0.2f, 1}, {0.1f, 0.2f, 0.9f, 1}, {});
         // Overlaps the gradient before it from 200 to 320 across and 100 to 220 down, so it is
         // blended over changing colours as well as over the plain grey.
         canvas.FillGradient({200, 100, 400, 240}, {1, 1, 1, 0.2f}, {1, 1, 1, 0.2f}, {},
                             {.tint = {1, 0.5f, 0.5f, 0.7f}});
         canvas.FillGradient({0, 0, 100, 100}, {0, 1, 0, 1}, {1, 0, 0, 0.5f},
                             Affine::Place({500, 200}, 30, {1, 1}));
       }},
      {"smooth shapes",
       [](Canvas& canvas) {
         canvas.FillEllipse({40, 40, 200, 120}, {}, {.tint = {0.9f, 0.4f, 0.1f, 0.8f}});
         canvas.FillRoundedRect({300, 60, 260, 180}, 30, Affine::Place({}, 5, {1, 1}),
                                {.tint = {0.2f, 0.9f, 0.5f, 1}});
       }},
      {"plain fills, blended, added and turned",
       [](Canvas& canvas) {
         canvas.FillRect({10, 10, 300, 100}, {}, {.tint = {0.2f, 0.4f, 1, 0.5f}});
         // Covers part of the see-through fill before it, 100 to 310 across and 50 to 110 down, so
         // adding is tried over a blended colour too.
         canvas.FillRect({100, 50, 300, 100}, {},
                         {.tint = {0.6f, 0.2f, 0.1f, 1}, .additive = true});
         canvas.FillRect({-60, -40, 120, 80}, Affine::Place({450, 250}, 25, {1, 1}),
                         {.tint = {1, 1, 0, 0.8f}});
       }},
      {"text, plain and tinted",
       [](Canvas& canvas) {
         canvas.DrawText("Quib Éçß", {20, 100}, {.size = 48, .color = {1, 1, 1, 1}}, {}, {});
         canvas.DrawText("Жук 日本", {20, 220},
                         {.size = 40, .color = {1, 0.8f, 0.2f, 1}, .outline = 3}, {},
                         {.tint = {1, 1, 1, 0.7f}});
       }},
      {"copies, mirrored and stretched",
       [&](Canvas& canvas) {
         canvas.DrawSprite(framed, Affine::Place({100, 100}, 0, {-3, 3}));
         canvas.DrawStretched(framed, {0, 0, 150, 90}, Affine::Place({300, 200}, 0, {1, 1}),
                              {.tint = {1, 1, 1, 0.6f}});
         canvas.DrawStretched(white, {0, 0, 50, 50}, Affine::Place({500, 80}, 0, {1, 1}),
                              {.tint = {0.3f, 1, 0.3f, 1}, .additive = true});
       }},
      {"tinted copies, stretched, opaque and faded",
       [&](Canvas& canvas) {
         canvas.DrawStretched(framed, {0, 0, 170, 110}, Affine::Place({20, 20}, 0, {1, 1}),
                              {.tint = {0.9f, 0.5f, 0.2f, 0.8f}});
         canvas.DrawStretched(framed, {0, 0, 600, 90}, Affine::Place({20, 200}, 0, {1, 1}),
                              {.tint = {0.4f, 0.8f, 1, 1}});
         canvas.DrawSprite(framed, Affine::Place({400, 100}, 0, {2, 2}),
                           {.tint = {1, 0.3f, 0.6f, 0.5f}});
       }},
  };
  // The grey ground alone, against which each case must show that it drew something.
  const Pictures blank = DrawBoth([](Canvas&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pictures pictures = DrawBoth(c.draw);
    EXPECT_GT(CountUnlike(pictures.composited, blank.composited, kRounding), 5000);
    // Few pixels may differ by more than the rounding: with a limit of 16, a shape shifted by one
    // pixel along a long edge fails.
    EXPECT_LE(CountUnlike(pictures.composited, pictures.bySdl, kRounding), kEdgePixels);
  }
}

// A page read ahead on its own thread draws as one read when first drawn, on both pictures.
TEST(PixelCompositor, DrawsAPageReadAheadAsOneReadOnDemand) {
  TestEngine engine;
  const Sprite& framed = *RequireAsset<Sprite>("test/blocks/framed");
  const auto draw = [&](Canvas& canvas) {
    canvas.DrawSprite(framed, Affine::Place({200, 150}, 0, {3, 3}),
                      {.tint = {1, 0.8f, 0.6f, 0.5f}});
    canvas.DrawSprite(framed, Affine::Place({420, 200}, 0.4f, {2, 2}));
  };
  const Pictures onDemand = DrawBoth(draw);
  // The page is asked for once per picture, before the first frame that draws it. `onDemand` has
  // no such call, and is otherwise drawn by the same steps.
  const Pictures ahead = DrawBoth(draw, [&](Canvas& canvas) { canvas.Foresee(framed.page); });
  // No tolerance here: both runs use the same renderer on the same format, so how the page was
  // read is the one thing that could change a pixel.
  EXPECT_EQ(CountUnlike(ahead.composited, onDemand.composited, 0), 0);
  EXPECT_EQ(CountUnlike(ahead.bySdl, onDemand.bySdl, 0), 0);
  const Pictures blank = DrawBoth([](Canvas&) {});
  EXPECT_GT(CountUnlike(ahead.composited, blank.composited, kRounding), 5000);
}

// The compositor's own loops lay copies by whole pixels and turned pictures to the library's
// pixels: moved, clipped, blended, faded and tinted; turned, mirrored, scaled and off the edge.
TEST(PixelCompositor, OwnLoopsLayTheLibrarysPixels) {
  struct Case {
    const char* what;
    SDL_Rect source;
    // A corner, then the edges along which the source's width and height are laid. For a 64 by 48
    // source, {55.4, 32} and {-24, 41.6} are its two sides at their own length, turned by 30
    // degrees: 64 * cos 30 is 55.4 and 64 * sin 30 is 32.
    PixelCompositor::Placing placing;
    SDL_Color color;
    SDL_BlendMode blend;
  };
  const Case cases[] = {
      {"opaque move",
       {3, 5, 50, 40},
       {{100, 80}, {50, 0}, {0, 40}},
       {255, 255, 255, 255},
       SDL_BLENDMODE_NONE},
      {"blended move, off the left and top",
       {0, 0, 61, 47},
       {{-20, -9}, {61, 0}, {0, 47}},
       {255, 255, 255, 255},
       SDL_BLENDMODE_BLEND},
      {"faded move",
       {7, 2, 13, 9},
       {{600, 300}, {13, 0}, {0, 9}},
       {255, 255, 255, 100},
       SDL_BLENDMODE_BLEND},
      {"tinted move, off the right",
       {0, 0, 64, 48},
       {{610, 330}, {64, 0}, {0, 48}},
       {200, 90, 30, 180},
       SDL_BLENDMODE_BLEND},
      {"turned",
       {0, 0, 64, 48},
       {{300, 40}, {55.4f, 32}, {-24, 41.6f}},
       {255, 255, 255, 255},
       SDL_BLENDMODE_BLEND},
      {"turned opaque, scaled",
       {4, 4, 30, 20},
       {{200.3f, 200.7f}, {20, -80}, {50, 12.5f}},
       {255, 255, 255, 255},
       SDL_BLENDMODE_NONE},
      {"mirrored, tinted and faded",
       {0, 0, 64, 48},
       {{400, 100}, {-60, 21}, {-15, -44}},
       {120, 255, 60, 140},
       SDL_BLENDMODE_BLEND},
      {"turned off the bottom left",
       {10, 0, 40, 48},
       {{30, 280}, {70, 70}, {-48, 48}},
       {255, 255, 255, 255},
       SDL_BLENDMODE_BLEND},
      {"a quarter turn",
       {0, 0, 64, 48},
       {{150, 150}, {0, 64}, {-48, 0}},
       {255, 255, 255, 255},
       SDL_BLENDMODE_BLEND},
  };
  // A picture with clear, opaque and see-through runs, its colours multiplied by their opacity.
  std::mt19937 random(7);
  std::vector<Uint32> texels(64 * 48);
  for (Uint32& texel : texels) {
    // One texel in four is clear and one in four opaque, on average; the rest take a random
    // opacity.
    const Uint32 run = random() % 4;
    const Uint32 alpha = run == 0 ? 0 : run == 1 ? 255 : random() % 256;
    // Scaling by alpha keeps a channel from exceeding it, as multiplied colours require: 200 at an
    // alpha of 128 is stored as 100, and a clear texel is 0 throughout.
    const auto channel = [&] { return (random() % 256) * alpha / 255; };
    texel = alpha << 24 | channel() << 16 | channel() << 8 | channel();
  }
  // Points into `texels`, which must stay alive and unresized while it is used. The last value is
  // the length of a row in bytes, not in texels.
  const PixelCompositor::Pixels pixels{texels.data(), 64, 48, 64 * 4};
  const SDL_Rect clip{0, 0, kWidth, kHeight};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Uint32> laid[2];
    // The flag is also the index: laid[0] holds the library's pixels and laid[1] those of the own
    // loops.
    for (const bool ownLoops : {false, true}) {
      const SdlPtr<SDL_Surface> target =
          Own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888), "no");
      for (int y = 0; y < kHeight; ++y) {
        // A ground that changes from pixel to pixel, so a blend that reads the wrong pixel beneath
        // shows up. At 100, 80 it is 940, or 0x3ac: green 3 and blue 172.
        for (int x = 0; x < kWidth; ++x) PixelRow(*target, y)[x] = 0xff000000 | (x * 7 + y * 3);
      }
      PixelCompositor compositor(ownLoops);
      // The target is read back only after End, when the compositor has been told that the picture
      // is finished.
      compositor.Begin(target.get());
      compositor.Place(pixels, c.source, c.placing, clip, c.color, c.blend);
      compositor.End();
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
          laid[ownLoops].push_back(PixelRow(*target, y)[x] & 0xffffff);
      }
    }
    int unlike = 0;
    int changed = 0;
    for (size_t at = 0; at < laid[0].size(); ++at) {
      unlike += laid[0][at] != laid[1][at] ? 1 : 0;
      // Rows were appended one after another, so the index gives back the place: 641 is x 1, y 1,
      // whose ground value was 10.
      const auto x = static_cast<Uint32>(at % kWidth);
      const auto y = static_cast<Uint32>(at / kWidth);
      changed += laid[0][at] != ((x * 7 + y * 3) & 0xffffff) ? 1 : 0;
    }
    EXPECT_EQ(unlike, 0);
    // The smallest copy is 13 by 9, or 117 pixels, and about a quarter of its texels are clear, so
    // 50 is within reach of each case.
    EXPECT_GT(changed, 50);
  }
}

}  // namespace
}  // namespace engine
