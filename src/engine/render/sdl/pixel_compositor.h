#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

union pixman_image;

namespace engine {

// The software renderer's copies laid straight onto its picture by pixman, whose loops blend
// several pixels at a time where SDL's blitters take one, and copy opaque pixels as memory.
// The textures it reads are the streaming ones, whose pixels it can reach, and they hold their
// colours multiplied by their opacity; the others, and everything that is not a copy, are left to
// SDL.
class PixelCompositor {
 public:
  // A picture's pixels as 0xAARRGGBB, their colours multiplied by their opacity.
  struct Pixels {
    Uint32* data = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // bytes
  };
  // Where a picture's upright rectangle goes on the window: its top left corner, and the window
  // pixels that its top and left sides run along.
  struct Placing {
    Vec2 corner;
    Vec2 across;
    Vec2 down;
    // Between texels, or the nearest one, as SDL's turns and triangles take.
    bool smooth = false;
  };

  // Whether it can draw on pictures of that SDL format.
  static bool Takes(Uint32 format);
  // The pixels of a streaming texture; none for any other.
  static bool PixelsOf(SDL_Texture* texture, Pixels& pixels);
  // The same, looked up once a frame.
  bool ReachPixels(SDL_Texture* texture, Pixels& pixels);
  // Multiplies the colours of a picture in SDL_PIXELFORMAT_ARGB8888 by their opacity.
  static void Premultiply(SDL_Surface& picture);

  // With `ownLoops`, its own loops lay the commonest copies where the library would, to the same
  // pixels; they need a processor that has them.
  explicit PixelCompositor(bool ownLoops = true);
  ~PixelCompositor();
  PixelCompositor(const PixelCompositor&) = delete;
  PixelCompositor& operator=(const PixelCompositor&) = delete;

  // Draws on `target` for this frame, whose format it takes; on nothing when null.
  void Begin(SDL_Surface* target);
  bool HasTarget() const { return target_ != nullptr; }
  // Forgets the frame's pictures, whose pixels may go.
  void End();

  // Lays `source` of `pixels` as `placing` says, within `clip`, tinted by `color` as SDL tints,
  // unblended, blended or added.
  void Place(const Pixels& pixels, const SDL_Rect& source, const Placing& placing,
             const SDL_Rect& clip, SDL_Color color, SDL_BlendMode blend);
  // Fills `area` within `clip` as SDL fills a rectangle.
  void Fill(const SDL_Rect& area, const SDL_Rect& clip, SDL_Color color, SDL_BlendMode blend);
  // Fills plain triangles, three indices each, with their corners' colours blended between them
  // and the pixels whose middles lie inside, as SDL fills them. Draws nothing and says so where a
  // triangle's colours change in more than one direction, which it cannot shade.
  bool FillTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                     const SDL_Rect& clip, SDL_BlendMode blend);
  // Stretches `source` over the whole of `into`, tinted, in place of what it held.
  static void Draw(const Pixels& pixels, const SDL_Rect& source, const Pixels& into,
                   SDL_Color color, bool smooth);

 private:
  struct ImageDeleter {
    void operator()(pixman_image* image) const;
  };
  using Image = std::unique_ptr<pixman_image, ImageDeleter>;

  // The whole picture, made once a frame.
  pixman_image* Whole(const Pixels& pixels);
  Uint32* TargetRow(int y) const;
  // Lays a copy by whole pixels over `area` with the compositor's own loops, where they take it.
  bool LayMoved(const Pixels& pixels, const SDL_Rect& source, const Placing& placing,
                const SDL_Rect& area, SDL_Color color, int op);
  // Lays a turned picture, blended, at its nearest texels over `area` with the own loops.
  void LayTurned(const Pixels& pixels, const SDL_Rect& source, const Placing& placing,
                 const SDL_Rect& area, SDL_Color color);

  bool ownLoops_;
  SDL_Surface* target_ = nullptr;
  Image onto_;
  std::unordered_map<const Uint32*, Image> pictures_;  // by their pixels, for the frame
  std::unordered_map<SDL_Texture*, Pixels> reached_;   // for the frame; none where unreachable
  std::vector<Uint32> scratch_;                        // a tinted picture on its way to the window
  std::vector<Uint32> row_;                            // a row of one on its way
  std::vector<SDL_Vertex> snapped_;                    // triangles' corners on whole pixels
};

}  // namespace engine
