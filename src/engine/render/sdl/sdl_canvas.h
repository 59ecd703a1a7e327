#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/sdl/atlas_cache.h"
#include "engine/render/sdl/draw_queue.h"
#include "engine/render/sdl/glyph_cache.h"
#include "engine/render/sdl/pixel_compositor.h"
#include "engine/render/sdl/prepared_copies.h"
#include "engine/render/sdl/quad.h"

namespace engine {

// The canvas on an SDL renderer. With a graphics processor everything is batched triangles; the
// software renderer gets plain copies for whatever stands upright, which cost it far less.
class SdlCanvas final : public Canvas {
 public:
  // `picture` is what a software renderer without a window draws on.
  SdlCanvas(SDL_Renderer* renderer, Fonts& fonts, SDL_Surface* picture = nullptr);

  void BeginFrame(float pixelScale);
  void EndFrame();
  // Forgets every texture; each is made again when next drawn.
  void ReleaseTextures();

  void DrawPart(const Sprite& sprite, const Rect& source, const Rect& area, const Affine& place,
                const Paint& paint) override;
  void DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                std::span<const int> indices, const Affine& place, const Paint& paint) override;
  void FillRect(const Rect& area, const Affine& place, const Paint& paint) override;
  void DrawText(std::string_view text, Vec2 pen, const TextStyle& style, const Affine& place,
                const Paint& paint) override;
  void PushClip(const Rect& area, const Affine& place) override;
  void PopClip() override;
  Rect VisibleArea() const override;
  float PixelScale() const override { return pixelScale_; }
  void Foresee(const std::string& page) override;

 private:
  // What the software renderer draws on, where the compositor can draw on it too.
  SDL_Surface* CompositorTarget() const;
  Affine ToWindow(const Affine& place) const;
  bool Shows(const Rect& pixels) const;
  const AtlasCache::Page& PageOf(const Sprite& sprite, int density, const Paint& paint,
                                 bool asItIs = false);
  int DensityFor(float scale, bool onWholePixels) const;
  void DrawGlyphs(std::string_view text, Vec2 pen, const TextStyle& style, float outline,
                  const Affine& toWindow, const Paint& paint);
  void Submit(const Quad& quad);
  bool SubmitParted(const Quad& quad);
  void AddTriangles(const Quad& quad);
  void Copy(Quad quad);
  void CopyTurned(const Quad& quad);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  SDL_Surface* picture_;
  bool software_;
  bool composited_;  // the compositor copies from the atlas pages
  AtlasCache atlases_;
  GlyphCache glyphs_;
  PreparedCopies prepared_;
  PixelCompositor compositor_;
  float pixelScale_ = 1;
  std::vector<SDL_Rect> clips_;  // the first is the whole window
  DrawQueue queue_;
  std::vector<PageOpacity::Part> parts_;
};

}  // namespace engine
