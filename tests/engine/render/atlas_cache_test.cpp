#include "engine/render/sdl/atlas_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/files.h"
#include "engine/render/canvas.h"

namespace engine {
namespace {

constexpr Uint32 kRed = 0xffff0000;
constexpr Uint32 kBlue = 0xff0000ff;

SdlPtr<SDL_Surface> Picture(Uint32 colour) {
  auto picture =
      Own(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), "a picture");
  SDL_FillRect(picture.get(), nullptr, colour);
  return picture;
}

// A page that the window foresaw but never showed holds its picture only for so long; drawn at
// last, it is read from its file as it is then.
TEST(AtlasCache, LetsGoOfAPageReadAheadThatWasNotDrawnInTime) {
  const TemporaryFolder folder;
  const std::string page = folder.Path() + "/page";
  const std::string file = page + "@1.png";
  ASSERT_EQ(IMG_SavePNG(Picture(kRed).get(), file.c_str()), 0);
  const SdlPtr<SDL_Surface> window = Picture(0);
  const auto renderer = Own(SDL_CreateSoftwareRenderer(window.get()), "a renderer");
  AtlasCache cache(renderer.get(), 1 << 20, false);

  cache.Foresee(page, 1);
  // Time for the read ahead to be done, without which the test could not tell.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  for (uint64_t frame = 0; frame <= AtlasCache::kForeseenFrames; ++frame) cache.EndFrame();
  ASSERT_EQ(IMG_SavePNG(Picture(kBlue).get(), file.c_str()), 0);

  SDL_RenderCopy(renderer.get(), cache.Get(page, 1).texture.get(), nullptr, nullptr);
  Uint32 drawn = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &drawn, 4), 0);
  EXPECT_EQ(drawn, kBlue);
}

}  // namespace
}  // namespace engine
