#include "engine/render/sdl/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/fonts.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

constexpr size_t kSoftwareTextureBudget = 36 << 20;
// Processor-drawn OpenGL holds the textures in the process's memory. A level at 1280x720 draws from
// 30 to 40 MiB of pages at once, the window over its end included, so that what the title and the
// lobby left, and pages gone from view, go as the level's own pages are read.
constexpr size_t kHardwareTextureBudget = 40 << 20;

// Window pixels to a design pixel above which the dense pages are used. What may lie between
// pixels needs them sooner to stay sharp.
constexpr float kDenseAboveOnWholePixels = 1.05f;
constexpr float kDenseAbove = 0.7f;

// Design pixels of the clear gap that an atlas page leaves around each sprite.
constexpr float kSpriteGap = 2;

// Window pixels from which sparing a sprite the blending is worth a batch of its own.
constexpr float kLargeArea = 8192;

// Window pixels from which a blended copy is worth cutting into its clear, opaque and other parts.
constexpr int kPartedFrom = 40000;

// Window pixels, too few to be seen.
constexpr float kSkew = 0.01f;
// Window pixels of the largest bounds of a picture that SDL's software renderer turns as a whole:
// it holds the picture and its turned bounds at once, however little of them shows.
constexpr float kLargestTurnedCopy = 512 * 512;
// Window pixels of the largest quad that SDL's software triangles draw in one piece.
constexpr float kLargestSoftwareTriangle = 16384;
// Text that is being scaled is rasterised at this many sizes to each doubling, not at every one.
constexpr float kTextSizesPerOctave = 4;

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color ToBytes(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<Uint8>(std::lrint(std::clamp(value, 0.0f, 1.0f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

SDL_Color Shade(const Color& color, const Paint& paint) {
  const Color tinted = color * paint.tint;
  const float grey = Brightness(tinted);
  return ToBytes(paint.greyed ? Color{grey, grey, grey, tinted.a} : tinted);
}

SDL_BlendMode BlendOf(const Paint& paint) {
  return paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect ToPixels(const Rect& area) {
  const auto pixel = [](float value) { return static_cast<int>(std::lrint(value)); };
  const int x = pixel(area.x);
  const int y = pixel(area.y);
  return {x, y, pixel(area.x + area.width) - x, pixel(area.y + area.height) - y};
}

Rect ToRect(const SDL_Rect& pixels) {
  return {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
          static_cast<float>(pixels.h)};
}

// Drops the whole texels of one axis that are stretched outside `low` to `high`.
void Trim(float& start, float& length, float& sourceStart, float& sourceLength, float low,
          float high) {
  const float step = length / sourceLength;
  const float before = std::max(0.0f, std::floor((low - start) / step));
  const float after = std::max(0.0f, std::floor((start + length - high) / step));
  start += before * step;
  length -= (before + after) * step;
  sourceStart += before;
  sourceLength -= before + after;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, Fonts& fonts, SDL_Surface* picture)
    : renderer_(renderer),
      fonts_(fonts),
      picture_(picture),
      software_(IsSoftware(renderer)),
      composited_(CompositorTarget() != nullptr),
      atlases_(renderer, software_ ? kSoftwareTextureBudget : kHardwareTextureBudget, composited_),
      glyphs_(renderer, fonts, composited_),
      prepared_(renderer, composited_) {}

SDL_Surface* SdlCanvas::CompositorTarget() const {
  if (!software_) return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  // The software renderer on a window draws on the window's own picture.
  SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : picture_;
  return target != nullptr && PixelCompositor::Takes(target->format->format) ? target : nullptr;
}

void SdlCanvas::BeginFrame(float pixelScale) {
  pixelScale_ = pixelScale;
  // A window's picture is made anew when its size changes.
  if (composited_) compositor_.Begin(CompositorTarget());
  SDL_Rect window{};
  SDL_GetRendererOutputSize(renderer_, &window.w, &window.h);
  clips_.assign(1, window);
  SDL_RenderSetClipRect(renderer_, nullptr);
  queue_.Begin(window);
}

void SdlCanvas::EndFrame() {
  queue_.Play(renderer_, compositor_);
  compositor_.End();
  atlases_.EndFrame();
  // The prepared pictures name the glyphs' textures, which may now go.
  if (glyphs_.EndFrame()) prepared_.Clear();
  prepared_.EndFrame();
}

void SdlCanvas::ReleaseTextures() {
  prepared_.Clear();
  atlases_.Clear();
  glyphs_.Clear();
}

void SdlCanvas::DrawPart(const Sprite& sprite, const Rect& source, const Rect& area,
                         const Affine& place, const Paint& paint) {
  if (paint.tint.a <= 0 || source.width <= 0 || source.height <= 0) return;
  const Affine toWindow = ToWindow(place);
  Quad quad;
  quad.Cover(area, toWindow);
  if (!Shows(quad.Bounds())) return;

  const bool whole = source.width == sprite.size.x && source.height == sprite.size.y;
  const bool abuts = (sprite.abuts || !whole) && quad.IsSquareOn();
  const float scale =
      whole ? std::min(quad.across.Length() / source.width, quad.down.Length() / source.height)
            : LengthScale(toWindow);
  const int density = DensityFor(scale, abuts);
  const auto texels = static_cast<float>(density);
  const AtlasCache::Page& page = PageOf(sprite, density, paint);
  quad.texture = page.texture.get();
  quad.opacity = &page.opacity;
  quad.textureSize = {static_cast<float>(page.width), static_cast<float>(page.height)};
  quad.source = {(sprite.placeInPage.x + source.x) * texels - static_cast<float>(page.origin.x),
                 (sprite.placeInPage.y + source.y) * texels - static_cast<float>(page.origin.y),
                 source.width * texels, source.height * texels};
  quad.color = Shade({1, 1, 1, 1}, paint);
  quad.blend = BlendOf(paint);

  const bool copied = software_ && quad.IsUpright();
  if (abuts) {
    quad.SnapEdges();
  } else if (copied) {
    quad.SnapCorner();
  }
  const bool large = std::abs(Cross(quad.across, quad.down)) >= kLargeArea;
  if ((copied || (abuts && large)) && sprite.opaque && quad.color.a == 255 && !paint.additive) {
    quad.blend = SDL_BLENDMODE_NONE;
  }
  if (!software_) {
    // Reaching into the transparent gap around a sprite gives it smooth edges at any angle.
    if (whole && !abuts) {
      quad.Grow(1);
    } else if (whole && quad.across == Vec2{quad.source.width, 0} &&
               quad.down == Vec2{0, quad.source.height}) {
      // The same picture, and much less work where OpenGL runs on the processor.
      quad.filter = SDL_ScaleModeNearest;
      if (SubmitParted(quad)) return;
    } else {
      quad.KeepSamplesInside();
    }
  }
  Submit(quad);
}

void SdlCanvas::DrawMesh(const Sprite* sprite, std::span<const MeshVertex> vertices,
                         std::span<const int> indices, const Affine& place, const Paint& paint) {
  if (paint.tint.a <= 0 || clips_.back().w <= 0) return;
  const Affine toWindow = ToWindow(place);
  SDL_Texture* texture = nullptr;
  Rect uv;
  if (sprite != nullptr) {
    const int density = DensityFor(LengthScale(toWindow), false);
    // SDL draws the triangles, from the colours as they are.
    const AtlasCache::Page& page = PageOf(*sprite, density, paint, true);
    const float width = static_cast<float>(page.width) / static_cast<float>(density);
    const float height = static_cast<float>(page.height) / static_cast<float>(density);
    const float inset = sprite->abuts ? 0.5f / static_cast<float>(density) : 0;
    const Vec2 place = sprite->placeInPage -
                       Vec2{static_cast<float>(page.origin.x), static_cast<float>(page.origin.y)} /
                           static_cast<float>(density);
    texture = page.texture.get();
    uv = {(place.x + inset) / width, (place.y + inset) / height,
          (sprite->size.x - 2 * inset) / width, (sprite->size.y - 2 * inset) / height};
  }
  queue_.Triangles(texture, BlendOf(paint), SDL_ScaleModeLinear);
  queue_.AddIndices(indices);
  for (const MeshVertex& vertex : vertices) {
    const Vec2 at = toWindow.Point(vertex.position);
    queue_.AddVertex({{at.x, at.y},
                      Shade(vertex.color, paint),
                      {uv.x + vertex.uv.x * uv.width, uv.y + vertex.uv.y * uv.height}});
  }
}

void SdlCanvas::FillRect(const Rect& area, const Affine& place, const Paint& paint) {
  Quad quad;
  quad.Cover(area, ToWindow(place));
  if (paint.tint.a <= 0 || !Shows(quad.Bounds())) return;
  if (quad.IsSquareOn()) quad.SnapEdges();
  quad.color = Shade({1, 1, 1, 1}, paint);
  quad.blend = quad.color.a == 255 && !paint.additive ? SDL_BLENDMODE_NONE : BlendOf(paint);
  if (quad.blend == SDL_BLENDMODE_NONE && clips_.size() == 1 && quad.IsUpright() &&
      quad.Bounds() == ToRect(clips_.front())) {
    queue_.Fill(clips_.front(), quad.color, SDL_BLENDMODE_NONE);
    return;
  }
  Submit(quad);
}

void SdlCanvas::DrawText(std::string_view text, Vec2 pen, const TextStyle& style,
                         const Affine& place, const Paint& paint) {
  if (paint.tint.a <= 0 || style.size <= 0 || LengthScale(place) <= 0) return;
  const Affine toWindow = ToWindow(place);
  if (style.outline > 0) DrawGlyphs(text, pen, style, style.outline, toWindow, paint);
  DrawGlyphs(text, pen, style, 0, toWindow, paint);
}

void SdlCanvas::DrawGlyphs(std::string_view text, Vec2 pen, const TextStyle& style, float outline,
                           const Affine& toWindow, const Paint& paint) {
  const float octaves = std::log2(LengthScale(toWindow) / pixelScale_);
  const float scale =
      pixelScale_ * std::exp2(std::round(octaves * kTextSizesPerOctave) / kTextSizesPerOctave);
  const float wantedSize = style.size * scale;
  const int pixelSize =
      std::clamp(static_cast<int>(std::lrint(wantedSize)), 1, GlyphCache::kLargestSize);
  const float texel =
      wantedSize > GlyphCache::kLargestSize ? style.size / GlyphCache::kLargestSize : 1 / scale;
  const int outlinePixels = outline > 0 ? std::clamp(static_cast<int>(std::lrint(outline / texel)),
                                                     1, GlyphCache::kWidestOutline)
                                        : 0;
  Quad quad;
  quad.textureSize = {GlyphCache::kPageSide, GlyphCache::kPageSide};
  quad.color = Shade(outline > 0 ? style.outlineColor : style.color, paint);
  quad.blend = BlendOf(paint);
  const bool texelsArePixels = std::abs(texel * LengthScale(toWindow) - 1) < 0.001f;
  for (const char32_t letter : DecodeUtf8(text)) {
    const GlyphCache::Glyph& glyph = glyphs_.Get(letter, pixelSize, outlinePixels);
    quad.texture = glyph.texture;
    quad.source = ToRect(glyph.source);
    quad.Cover({pen.x + static_cast<float>(glyph.offset.x) * texel,
                pen.y + static_cast<float>(glyph.offset.y) * texel, quad.source.width * texel,
                quad.source.height * texel},
               toWindow);
    pen.x += fonts_.Advance(letter, style);
    if (glyph.texture == nullptr || !Shows(quad.Bounds())) continue;
    if (quad.IsUpright() && (texelsArePixels || software_)) quad.SnapCorner();
    Submit(quad);
  }
}

void SdlCanvas::PushClip(const Rect& area, const Affine& place) {
  const SDL_Rect wanted = ToPixels(ToWindow(place).Bounds(area));
  SDL_Rect clip{};
  if (SDL_IntersectRect(&wanted, &clips_.back(), &clip) == SDL_FALSE) clip = {};
  clips_.push_back(clip);
  queue_.SetClip(clip);
}

void SdlCanvas::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
  queue_.SetClip(clips_.back());
}

Rect SdlCanvas::VisibleArea() const {
  const Rect pixels = ToRect(clips_.back());
  return {pixels.x / pixelScale_, pixels.y / pixelScale_, pixels.width / pixelScale_,
          pixels.height / pixelScale_};
}

Affine SdlCanvas::ToWindow(const Affine& place) const {
  return Affine::Place({}, 0, {pixelScale_, pixelScale_}) * place;
}

bool SdlCanvas::Shows(const Rect& pixels) const {
  return clips_.back().w > 0 && pixels.width > 0 && pixels.height > 0 &&
         pixels.Overlaps(ToRect(clips_.back()));
}

const AtlasCache::Page& SdlCanvas::PageOf(const Sprite& sprite, int density, const Paint& paint,
                                          bool asItIs) {
  if (!paint.greyed) return atlases_.Get(sprite.page, density, asItIs);
  // The sprite with the clear gap around it, which what reaches past its edges reads.
  const auto texel = [density](float pixels) {
    return static_cast<int>(std::lrint(pixels * static_cast<float>(density)));
  };
  const SDL_Rect part{texel(sprite.placeInPage.x - kSpriteGap),
                      texel(sprite.placeInPage.y - kSpriteGap),
                      texel(sprite.size.x + 2 * kSpriteGap), texel(sprite.size.y + 2 * kSpriteGap)};
  return atlases_.GetGreyed(sprite.page, density, part, asItIs);
}

void SdlCanvas::Foresee(const std::string& page) {
  atlases_.Foresee(page, DensityFor(pixelScale_, true));
}

int SdlCanvas::DensityFor(float scale, bool onWholePixels) const {
  // In software the dense pages would take the memory of four, so only a large window gets them.
  if (software_) return std::min(scale, pixelScale_) > kDenseAboveOnWholePixels ? 2 : 1;
  return scale > (onWholePixels ? kDenseAboveOnWholePixels : kDenseAbove) ? 2 : 1;
}

void SdlCanvas::Submit(const Quad& quad) {
  if (software_ && quad.IsUpright()) {
    Copy(quad);
    return;
  }
  // The compositor lays a turned picture as it stands, at any size, and fills a turned rectangle
  // as two triangles.
  if (composited_) {
    if (quad.texture == nullptr) {
      AddTriangles(quad);
      return;
    }
    queue_.Placed(quad.texture, ToPixels(quad.source),
                  {.corner = quad.corner, .across = quad.across, .down = quad.down}, quad.color,
                  quad.blend);
    return;
  }
  const Rect bounds = quad.Bounds();
  if (software_ && quad.texture != nullptr && quad.IsRectangle() &&
      bounds.width * bounds.height <= kLargestTurnedCopy) {
    CopyTurned(quad);
    return;
  }
  // SDL's software triangles overflow their texture coordinates when a large triangle samples far
  // into a page, and then read outside it: a turned quad is drawn in pieces small enough.
  const float area = std::abs(Cross(quad.across, quad.down));
  if (software_ && area > kLargestSoftwareTriangle) {
    const int pieces = static_cast<int>(std::ceil(std::sqrt(area / kLargestSoftwareTriangle)));
    const float share = 1.0f / static_cast<float>(pieces);
    for (int row = 0; row < pieces; ++row) {
      for (int column = 0; column < pieces; ++column) {
        Quad piece = quad;
        piece.across = quad.across * share;
        piece.down = quad.down * share;
        piece.corner = quad.corner + quad.across * (share * static_cast<float>(column)) +
                       quad.down * (share * static_cast<float>(row));
        piece.source = {quad.source.x + quad.source.width * share * static_cast<float>(column),
                        quad.source.y + quad.source.height * share * static_cast<float>(row),
                        quad.source.width * share, quad.source.height * share};
        AddTriangles(piece);
      }
    }
    return;
  }
  AddTriangles(quad);
}

// Drawn texel for pixel, the clear parts of a large see-through picture can be left out and the
// opaque ones drawn unblended, which also hides what lies under them.
bool SdlCanvas::SubmitParted(const Quad& quad) {
  const auto [r, g, b, a] = quad.color;
  const SDL_Rect source = ToPixels(quad.source);
  if (quad.opacity == nullptr || quad.blend != SDL_BLENDMODE_BLEND || (r & g & b & a) != 255 ||
      source.w * source.h < kPartedFrom || ToRect(source) != quad.source) {
    return false;
  }
  quad.opacity->Split(source, parts_);
  // The parts do not overlap, so the blended ones go first and the opaque ones after them, in
  // two batches rather than a batch for each part.
  std::ranges::partition(parts_, [](const PageOpacity::Part& part) { return !part.opaque; });
  for (const auto& [part, opaque] : parts_) {
    Quad piece = quad;
    piece.source = ToRect(part);
    piece.corner = quad.corner + Vec2{static_cast<float>(part.x - source.x),
                                      static_cast<float>(part.y - source.y)};
    piece.across = {piece.source.width, 0};
    piece.down = {0, piece.source.height};
    piece.blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    AddTriangles(piece);
  }
  return true;
}

void SdlCanvas::AddTriangles(const Quad& quad) {
  const bool bySdlInSoftware = software_ && !composited_;
  bySdlInSoftware ? queue_.TrianglesApart(quad.texture, quad.blend)
                  : queue_.Triangles(quad.texture, quad.blend, quad.filter);
  // In software SDL takes any exact rectangle for an upright copy, and so loses a quarter turn.
  const Vec2 across = bySdlInSoftware ? quad.across + Vec2{kSkew, kSkew} : quad.across;
  std::array<SDL_Vertex, 4> corners{};
  constexpr std::array<Vec2, 4> kUnits{Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}};
  for (size_t corner = 0; corner < kUnits.size(); ++corner) {
    const Vec2 unit = kUnits[corner];
    const Vec2 at = quad.corner + across * unit.x + quad.down * unit.y;
    corners[corner] = {{at.x, at.y},
                       quad.color,
                       {(quad.source.x + quad.source.width * unit.x) / quad.textureSize.x,
                        (quad.source.y + quad.source.height * unit.y) / quad.textureSize.y}};
  }
  if (!software_ && quad.across.y == 0 && quad.down.x == 0) {
    queue_.AddRectangle(corners);
    return;
  }
  constexpr int kCorners[] = {0, 1, 2, 2, 1, 3};
  queue_.AddIndices(kCorners);
  for (const SDL_Vertex& corner : corners) queue_.AddVertex(corner);
}

void SdlCanvas::CopyTurned(const Quad& quad) {
  const int width = static_cast<int>(std::lrint(quad.across.Length()));
  const int height = static_cast<int>(std::lrint(quad.down.Length()));
  if (width < 1 || height < 1) return;
  const Vec2 middle = quad.corner + (quad.across + quad.down) * 0.5f;
  const SDL_Rect area{static_cast<int>(std::lrint(middle.x - static_cast<float>(width) / 2)),
                      static_cast<int>(std::lrint(middle.y - static_cast<float>(height) / 2)),
                      width, height};
  // Mirrored, the picture's rows run against its turn.
  const bool mirrored = Cross(quad.across, quad.down) < 0;
  queue_.Turned(quad.texture, ToPixels(quad.source), area, quad.across.Angle(), quad.color,
                quad.blend, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void SdlCanvas::Copy(Quad quad) {
  const auto [r, g, b, a] = quad.color;
  Rect area = quad.Bounds();
  if (quad.texture == nullptr) {
    queue_.Fill(ToPixels(area), quad.color, quad.blend);
    return;
  }
  if (area.width < 1 || area.height < 1) return;
  // SDL stretches the whole of a picture before it clips.
  const int flip =
      (quad.across.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (quad.down.y < 0 ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0) {
    const Rect clip = ToRect(clips_.back());
    Trim(area.x, area.width, quad.source.x, quad.source.width, clip.x, clip.x + clip.width);
    Trim(area.y, area.height, quad.source.y, quad.source.height, clip.y, clip.y + clip.height);
  }
  const SDL_Rect source = ToPixels(quad.source);
  const SDL_Rect pixels = ToPixels(area);
  const bool stretched = source.w != pixels.w || source.h != pixels.h;
  const bool tinted = (r & g & b & a) != 255;
  if (quad.blend == SDL_BLENDMODE_BLEND && flip == 0 && (stretched || tinted)) {
    if (SDL_Texture* prepared =
            prepared_.Get({quad.texture, source, pixels.w, pixels.h, quad.color})) {
      queue_.Copy(prepared, {0, 0, pixels.w, pixels.h}, pixels, {255, 255, 255, 255},
                  SDL_BLENDMODE_BLEND, SDL_FLIP_NONE);
      return;
    }
    // What fades is kept at its full opacity and faded as it is copied, as SDL itself fades
    // after stretching, rather than made anew for each step of the fade.
    if (a != 255 && (stretched || (r & g & b) != 255)) {
      if (SDL_Texture* prepared =
              prepared_.Get({quad.texture, source, pixels.w, pixels.h, {r, g, b, 255}})) {
        queue_.Copy(prepared, {0, 0, pixels.w, pixels.h}, pixels, {255, 255, 255, a},
                    SDL_BLENDMODE_BLEND, SDL_FLIP_NONE);
        return;
      }
    }
  }
  if (quad.opacity != nullptr && quad.blend == SDL_BLENDMODE_BLEND && flip == 0 && !stretched &&
      !tinted && pixels.w * pixels.h >= kPartedFrom) {
    quad.opacity->Split(source, parts_);
    for (const auto& [part, opaque] : parts_) {
      queue_.Copy(quad.texture, part,
                  {pixels.x + part.x - source.x, pixels.y + part.y - source.y, part.w, part.h},
                  quad.color, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, SDL_FLIP_NONE);
    }
    return;
  }
  queue_.Copy(quad.texture, source, pixels, quad.color, quad.blend,
              static_cast<SDL_RendererFlip>(flip));
}

}  // namespace engine
