/*
 * Drawing calls are recorded as steps and carried out together in Play, which first works out what
 * later opaque steps hide. Each remaining step goes to the pixel compositor if that can take it,
 * and to the SDL renderer otherwise. Triangles of all steps share one list of vertices and one of
 * indices, in which each step owns a run. Begin sets the window that hiding and clipping depend
 * on, and a triangle step has to be opened before vertices, indices or rectangles are added to it.
 * Play empties the lists again.
 */
#include "engine/render/sdl/draw_queue.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Window pixels of the largest scratch picture kept from one frame to the next.
constexpr int kKeptScratchPixels = 256 * 256;

// Gives an all-zero rectangle when nothing is shared, so callers can test the width or height
// alone.
SDL_Rect Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  if (SDL_IntersectRect(&a, &b, &both) == SDL_FALSE) return {};
  return both;
}

// Starts inside out, so that the first vertex sets all four edges.
struct Edges {
  float left = INFINITY;
  float top = INFINITY;
  float right = -INFINITY;
  float bottom = -INFINITY;
};

Edges EdgesOf(std::span<const SDL_Vertex> vertices) {
  Edges edges;
  for (const SDL_Vertex& vertex : vertices) {
    edges.left = std::min(edges.left, vertex.position.x);
    edges.top = std::min(edges.top, vertex.position.y);
    edges.right = std::max(edges.right, vertex.position.x);
    edges.bottom = std::max(edges.bottom, vertex.position.y);
  }
  return edges;
}

}  // namespace

void DrawQueue::Begin(const SDL_Rect& window) {
  window_ = window;
  clip_ = window;
}

void DrawQueue::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& area,
                     SDL_Color color, SDL_BlendMode blend, SDL_RendererFlip flip) {
  Push({.kind = Kind::Copy,
        .texture = texture,
        .source = source,
        .area = area,
        .color = color,
        .blend = blend,
        .flip = flip});
}

void DrawQueue::Fill(const SDL_Rect& area, SDL_Color color, SDL_BlendMode blend) {
  Push({.kind = Kind::Fill, .area = area, .color = color, .blend = blend});
}

// The angle is in degrees, clockwise about the middle of the area, as SDL_RenderCopyEx takes it.
void DrawQueue::Turned(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& area,
                       double angle, SDL_Color color, SDL_BlendMode blend, SDL_RendererFlip flip) {
  Push({.kind = Kind::Turned,
        .texture = texture,
        .source = source,
        .area = area,
        .color = color,
        .blend = blend,
        .flip = flip,
        .angle = angle});
}

// Drawn by the compositor alone: the SDL path passes over this kind, so the texture must be one
// whose pixels the compositor can reach.
void DrawQueue::Placed(SDL_Texture* texture, const SDL_Rect& source,
                       const PixelCompositor::Placing& placing, SDL_Color color,
                       SDL_BlendMode blend) {
  Push({.kind = Kind::Placed,
        .texture = texture,
        .source = source,
        .color = color,
        .blend = blend,
        .placing = placing});
}

// The clip is kept twice. Push stamps it on each later step, for the hiding and the compositor,
// while the Clip step hands it to SDL at the right place in the order.
void DrawQueue::SetClip(const SDL_Rect& clip) {
  clip_ = clip;
  Push({.kind = Kind::Clip, .area = clip});
}

// Goes on with the last step when it would draw in the same way, which saves a draw call. Looking
// no further back than that keeps the drawing order, and a change of clip ends the run because it
// pushes a step of its own.
void DrawQueue::Triangles(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode filter) {
  if (!steps_.empty()) {
    const Step& last = steps_.back();
    if (last.kind == Kind::Triangles && last.texture == texture && last.blend == blend &&
        last.filter == filter) {
      return;
    }
  }
  Push({.kind = Kind::Triangles,
        .texture = texture,
        .blend = blend,
        .filter = filter,
        .firstVertex = static_cast<int>(vertices_.size()),
        .firstIndex = static_cast<int>(indices_.size())});
}

// A new step each time, as each is blended onto the window as one picture; two joined together
// would no longer blend with each other.
void DrawQueue::TrianglesApart(SDL_Texture* texture, SDL_BlendMode blend) {
  Push({.kind = Kind::TrianglesApart,
        .texture = texture,
        .blend = blend,
        .firstVertex = static_cast<int>(vertices_.size()),
        .firstIndex = static_cast<int>(indices_.size())});
}

// The given indices count from the next vertex to be added, so they must come before their
// vertices. With 4 vertices already in the step, 0 1 2 2 1 3 is stored as 4 5 6 6 5 7, counted
// from the step's first vertex.
void DrawQueue::AddIndices(std::span<const int> indices) {
  Step& step = steps_.back();
  for (const int index : indices) indices_.push_back(step.vertexCount + index);
  step.indexCount += static_cast<int>(indices.size());
}

void DrawQueue::AddVertex(const SDL_Vertex& vertex) {
  vertices_.push_back(vertex);
  ++steps_.back().vertexCount;
}

// The corners must form an upright rectangle, with 0 opposite 3, since Uncover takes each corner
// to lie on either the top or the bottom edge. The place of its six indices is noted so that they
// can be taken out later.
void DrawQueue::AddRectangle(const std::array<SDL_Vertex, 4>& corners) {
  rectangles_.push_back({.step = static_cast<int>(steps_.size()) - 1,
                         .firstVertex = static_cast<int>(vertices_.size()),
                         .firstIndex = static_cast<int>(indices_.size())});
  constexpr int kCorners[] = {0, 1, 2, 2, 1, 3};
  AddIndices(kCorners);
  for (const SDL_Vertex& corner : corners) AddVertex(corner);
}

void DrawQueue::Play(SDL_Renderer* renderer, PixelCompositor& compositor) {
  // Marks hidden steps and rectangles; the call after it removes the marked rectangles' indices.
  DropHidden();
  LeaveOutHidden();
  for (const Step& step : steps_) {
    if (step.hidden || Composite(renderer, compositor, step)) continue;
    // Remembers that SDL may still have drawing queued, which has to be flushed before the
    // compositor next touches the pixels. A clip alone draws nothing.
    sdlDrew_ = sdlDrew_ || step.kind != Kind::Clip;
    step.kind == Kind::TrianglesApart ? PlayApart(renderer, step) : Play(renderer, step);
  }
  if (std::exchange(sdlDrew_, false)) SDL_RenderFlush(renderer);
  steps_.clear();
  vertices_.clear();
  indices_.clear();
  rectangles_.clear();
  // A large one is made again when needed rather than held.
  if (scratch_) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(scratch_.get(), nullptr, nullptr, &width, &height);
    // A scratch of 256 by 256 stays, one of 300 by 300 goes.
    if (width * height > kKeptScratchPixels) scratch_.reset();
  }
}

void DrawQueue::Push(Step step) {
  step.clip = clip_;
  steps_.push_back(step);
}

// From the front back, so that each step meets the cover of all that is drawn after it. The covers
// of opaque steps that abut on the same rows, such as a row of tiles, are added as one.
void DrawQueue::DropHidden() {
  // One entry for each window row, all empty at first. The covers may claim less than is really
  // covered, which merely costs some drawing, but must not claim more, or visible things would
  // vanish.
  covers_.assign(static_cast<size_t>(std::max(window_.h, 0)), {});
  SDL_Rect pending{};
  const auto addPending = [&] {
    AddCover(pending);
    pending = {};
  };
  // Beside the pending cover on its rows, and so neither covering nor covered by it.
  const auto besidePending = [&](const SDL_Rect& area) {
    return pending.w > 0 && area.y == pending.y && area.h == pending.h &&
           (area.x + area.w == pending.x || pending.x + pending.w == area.x);
  };
  // Rectangles were recorded in step order, so one walk backwards keeps pace with the steps.
  auto rectangle = rectangles_.rbegin();
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    const auto index = static_cast<int>(steps_.rend() - step) - 1;
    for (; rectangle != rectangles_.rend() && rectangle->step == index; ++rectangle) {
      // The rectangle is tested against the rows' covers, so the cover held back must be among
      // them first.
      addPending();
      Uncover(*step, *rectangle);
    }
    // Other kinds are not tested as a whole and add no cover, apart from the rectangles handled
    // above.
    if (step->kind != Kind::Copy && step->kind != Kind::Fill) continue;
    if (!besidePending(Overlap(Overlap(step->area, step->clip), window_))) addPending();
    Uncover(*step);
    if (step->hidden || step->blend != SDL_BLENDMODE_NONE) continue;
    // Measured again, because Uncover may have cut rows off the step, after which it may no longer
    // match the pending cover's rows.
    const SDL_Rect covered = Overlap(Overlap(step->area, step->clip), window_);
    if (besidePending(covered)) {
      pending = {std::min(pending.x, covered.x), pending.y, pending.w + covered.w, pending.h};
    } else {
      addPending();
      // What is still pending when the loop ends is not added, as no step lies behind it.
      pending = covered;
    }
  }
}

// Cuts covered rows off the top and bottom; a covered band in the middle stays. A step wholly
// outside its clip or the window starts with no rows and is hidden at once.
void DrawQueue::Uncover(Step& step) const {
  const SDL_Rect shown = Overlap(Overlap(step.area, step.clip), window_);
  const int left = shown.x;
  const int right = shown.x + shown.w;
  int top = shown.y;
  int bottom = shown.y + shown.h;
  while (top < bottom && Covered(top, left, right)) ++top;
  while (bottom > top && Covered(bottom - 1, left, right)) --bottom;
  if (top == bottom) {
    step.hidden = true;
    return;
  }
  // Only where rows of the picture are rows of the window.
  if (step.kind == Kind::Copy && (step.flip != SDL_FLIP_NONE || step.source.h != step.area.h)) {
    return;
  }
  // Counted from the step's own edge, so rows outside the clip go too. With an area from row 10 to
  // 30 and rows 10 to 14 covered, 5 rows leave both the area and the source.
  const int above = std::max(top - step.area.y, 0);
  const int below = std::max(step.area.y + step.area.h - bottom, 0);
  step.area.y += above;
  step.area.h -= above + below;
  step.source.y += above;
  step.source.h -= above + below;
}

// The rows that the rectangle's triangles may touch are the test, and the pixels wholly inside it
// the cover, so that it does not matter where exactly the edges fall.
void DrawQueue::Uncover(const Step& step, Rectangle& rectangle) {
  const std::span<SDL_Vertex, 4> corners(vertices_.data() + rectangle.firstVertex, 4);
  const auto [left, top, right, bottom] = EdgesOf(corners);
  const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
  const auto wholeAbove = [](float value) { return static_cast<int>(std::ceil(value)); };
  // Rounded outwards here and inwards for the cover below: edges at 2.3 and 5.6 touch pixels 2 to
  // 5 but cover just 3 and 4.
  const SDL_Rect touched =
      Overlap(Overlap({whole(left), whole(top), wholeAbove(right) - whole(left),
                       wholeAbove(bottom) - whole(top)},
                      step.clip),
              window_);
  int shownTop = touched.y;
  int shownBottom = touched.y + touched.h;
  const int shownRight = touched.x + touched.w;
  while (shownTop < shownBottom && Covered(shownTop, touched.x, shownRight)) ++shownTop;
  while (shownBottom > shownTop && Covered(shownBottom - 1, touched.x, shownRight)) --shownBottom;
  if (shownTop == shownBottom) {
    rectangle.hidden = true;
    return;
  }
  // The texture's rows follow the window's, so a cut edge keeps the rest of the picture in place.
  const float newTop = std::max(top, static_cast<float>(shownTop));
  // An edge moves only if whole rows were cut there: a top of 10.4 stays while row 10 shows, and
  // becomes 11 once that row is covered.
  const float newBottom = std::min(bottom, static_cast<float>(shownBottom));
  if (newTop != top || newBottom != bottom) {
    const auto at = [&](float y) {
      for (const SDL_Vertex& corner : corners) {
        if (corner.position.y == y) return corner.tex_coord.y;
      }
      return 0.0f;
    };
    // Both are read before the loop moves the corners, as the lookup finds a corner by its exact
    // old height.
    const float textureTop = at(top);
    const float textureBottom = at(bottom);
    for (SDL_Vertex& corner : corners) {
      const float y = corner.position.y == top ? newTop : newBottom;
      // For a rectangle from 0 to 8 with texture rows from 0 to 0.5, a new top of 2 gives 0.5 * 2
      // / 8 = 0.125.
      corner.tex_coord.y = textureTop + (textureBottom - textureTop) * (y - top) / (bottom - top);
      corner.position.y = y;
    }
  }
  // Other blends let what is behind show through. A rectangle too thin to hold a whole pixel gives
  // an empty overlap and covers nothing.
  if (step.blend == SDL_BLENDMODE_NONE) {
    AddCover(Overlap(Overlap({wholeAbove(left), wholeAbove(newTop), whole(right) - wholeAbove(left),
                              whole(newBottom) - wholeAbove(newTop)},
                             step.clip),
                     window_));
  }
}

// Closes the gaps that hidden rectangles leave, within each step's own run of indices, so the
// other steps' runs stay where they are. Vertices are left in place, which keeps the remaining
// indices valid. Of three rectangles with the middle one hidden, indices 12 to 17 move to 6 to 11
// and the count falls from 18 to 12.
void DrawQueue::LeaveOutHidden() {
  auto rectangle = rectangles_.begin();
  for (Step& step : steps_) {
    const auto index = static_cast<int>(&step - steps_.data());
    int kept = step.firstIndex;
    int next = step.firstIndex;
    const int end = step.firstIndex + step.indexCount;
    bool left = false;
    for (; rectangle != rectangles_.end() && rectangle->step == index; ++rectangle) {
      if (!rectangle->hidden) continue;
      left = true;
      for (; next < rectangle->firstIndex; ++next) indices_[kept++] = indices_[next];
      // Skips the two triangles that AddRectangle wrote.
      next += 6;
    }
    if (!left) continue;
    for (; next < end; ++next) indices_[kept++] = indices_[next];
    step.indexCount = kept - step.firstIndex;
    if (step.indexCount == 0) step.hidden = true;
  }
}

// A row keeps a few covered stretches: what meets one joins it, and once they are all taken what
// lies apart replaces the narrowest when wider.
void DrawQueue::AddCover(const SDL_Rect& area) {
  if (area.w <= 0) return;
  for (int row = std::max(area.y, 0); row < std::min(area.y + area.h, window_.h); ++row) {
    Row& stretches = covers_[static_cast<size_t>(row)];
    Cover joined{area.x, area.x + area.w};
    Cover* narrowest = nullptr;
    for (Cover& stretch : stretches) {
      // Touching ends count as meeting, so 0 to 10 and 10 to 20 become 0 to 20. Stretches stored
      // in a row therefore never touch each other, and one pass finds all that the new one joins.
      if (stretch.right > stretch.left && joined.left <= stretch.right &&
          joined.right >= stretch.left) {
        joined = {std::min(joined.left, stretch.left), std::max(joined.right, stretch.right)};
        // Emptied, it becomes the narrowest, which guarantees a place for the joined stretch.
        stretch = {};
      }
      if (narrowest == nullptr || stretch.Width() < narrowest->Width()) narrowest = &stretch;
    }
    if (joined.Width() > narrowest->Width()) *narrowest = joined;
  }
}

// One stretch must hold the whole run, which is enough as touching stretches are merged. The row
// is used as an index unchecked, so callers cut to the window first.
bool DrawQueue::Covered(int row, int left, int right) const {
  return std::ranges::any_of(covers_[static_cast<size_t>(row)], [&](const Cover& stretch) {
    return stretch.right > stretch.left && stretch.left <= left && right <= stretch.right;
  });
}

// Returns whether the compositor drew the step; on false the caller gives it to SDL. Without a
// target that is every step.
bool DrawQueue::Composite(SDL_Renderer* renderer, PixelCompositor& compositor, const Step& step) {
  if (!compositor.HasTarget()) return false;
  const SDL_Rect clip = Overlap(step.clip, window_);
  // The renderer's pixels first, for what it was given before.
  const auto flush = [&] {
    if (std::exchange(sdlDrew_, false)) SDL_RenderFlush(renderer);
  };
  if (step.kind == Kind::Fill) {
    flush();
    compositor.Fill(step.area, clip, step.color, step.blend);
    return true;
  }
  if (step.kind == Kind::Triangles && step.texture == nullptr) {
    flush();
    // The compositor may still decline these, and the flush before it then does no harm.
    return compositor.FillTriangles(
        {vertices_.data() + step.firstVertex, static_cast<size_t>(step.vertexCount)},
        {indices_.data() + step.firstIndex, static_cast<size_t>(step.indexCount)}, clip,
        step.blend);
  }
  PixelCompositor::Pixels pixels;
  if ((step.kind != Kind::Copy && step.kind != Kind::Placed) ||
      !compositor.ReachPixels(step.texture, pixels)) {
    return false;
  }
  // Left until the pixels are known to be reachable, so that steps bound for SDL cause no flush.
  flush();
  if (step.kind == Kind::Placed) {
    compositor.Place(pixels, step.source, step.placing, clip, step.color, step.blend);
    return true;
  }
  const auto [x, y, width, height] = step.area;
  const bool acrossFlipped = (step.flip & SDL_FLIP_HORIZONTAL) != 0;
  const bool downFlipped = (step.flip & SDL_FLIP_VERTICAL) != 0;
  SDL_ScaleMode filter = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(step.texture, &filter);
  const auto side = [](int length, bool flipped) {
    return static_cast<float>(flipped ? -length : length);
  };
  // A flip starts from the far corner and runs backwards: x 10 and width 20 flipped across give a
  // corner at 30 and a side of -20. At one texel to a pixel there is nothing to smooth, so the
  // filter counts only when the size changes.
  const PixelCompositor::Placing placing{
      .corner = {static_cast<float>(acrossFlipped ? x + width : x),
                 static_cast<float>(downFlipped ? y + height : y)},
      .across = {side(width, acrossFlipped), 0},
      .down = {0, side(height, downFlipped)},
      .smooth =
          filter != SDL_ScaleModeNearest && (step.source.w != width || step.source.h != height)};
  compositor.Place(pixels, step.source, placing, clip, step.color, step.blend);
  return true;
}

void DrawQueue::Play(SDL_Renderer* renderer, const Step& step) const {
  const auto [r, g, b, a] = step.color;
  switch (step.kind) {
    case Kind::Copy:
      // Blend and colour belong to the texture, not to the call, so they are set each time over
      // whatever the last step left.
      SDL_SetTextureBlendMode(step.texture, step.blend);
      SDL_SetTextureColorMod(step.texture, r, g, b);
      SDL_SetTextureAlphaMod(step.texture, a);
      SDL_RenderCopyEx(renderer, step.texture, &step.source, &step.area, 0, nullptr, step.flip);
      return;
    case Kind::Turned: {
      // The filter is read when the queue is drawn, so it is changed between flushes.
      SDL_ScaleMode filter = SDL_ScaleModeLinear;
      SDL_GetTextureScaleMode(step.texture, &filter);
      SDL_RenderFlush(renderer);
      SDL_SetTextureScaleMode(step.texture, SDL_ScaleModeNearest);
      SDL_SetTextureBlendMode(step.texture, step.blend);
      SDL_SetTextureColorMod(step.texture, r, g, b);
      SDL_SetTextureAlphaMod(step.texture, a);
      SDL_RenderCopyEx(renderer, step.texture, &step.source, &step.area, step.angle, nullptr,
                       step.flip);
      SDL_RenderFlush(renderer);
      // Put back for steps that use the filter as they find it, such as Copy.
      SDL_SetTextureScaleMode(step.texture, filter);
      return;
    }
    case Kind::Fill:
      SDL_SetRenderDrawBlendMode(renderer, step.blend);
      SDL_SetRenderDrawColor(renderer, r, g, b, a);
      SDL_RenderFillRect(renderer, &step.area);
      return;
    case Kind::Clip: SDL_RenderSetClipRect(renderer, &step.area); return;
    case Kind::Triangles:
      if (step.texture != nullptr) {
        if (SDL_ScaleMode filter{};
            SDL_GetTextureScaleMode(step.texture, &filter) == 0 && filter != step.filter) {
          SDL_RenderFlush(renderer);  // A filter changes at once, for queued triangles too.
          SDL_SetTextureScaleMode(step.texture, step.filter);
        }
        SDL_SetTextureBlendMode(step.texture, step.blend);
        // The vertices carry the colour, so a tint left by an earlier copy must not multiply it.
        SDL_SetTextureColorMod(step.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(step.texture, 255);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, step.blend);
      }
      SDL_RenderGeometry(renderer, step.texture, vertices_.data() + step.firstVertex,
                         step.vertexCount, indices_.data() + step.firstIndex, step.indexCount);
      return;
    case Kind::Placed:
    case Kind::TrianglesApart: return;
  }
}

// Draws the triangles unblended into a scratch texture, then blends that onto the window once.
// Where triangles overlap, the later one replaces the earlier, so a translucent shape does not
// grow denser there.
void DrawQueue::PlayApart(SDL_Renderer* renderer, const Step& step) {
  const std::span<const SDL_Vertex> vertices(vertices_.data() + step.firstVertex,
                                             static_cast<size_t>(step.vertexCount));
  const auto [left, top, right, bottom] = EdgesOf(vertices);
  const auto whole = [](float value) { return static_cast<int>(std::floor(value)); };
  // One is added so that the last pixel touched is included: edges at 2.3 and 5.6 give x 2 and
  // width 4, pixels 2 to 5.
  const SDL_Rect bounds{whole(left), whole(top), whole(right) + 1 - whole(left),
                        whole(bottom) + 1 - whole(top)};
  const SDL_Rect area = Overlap(Overlap(bounds, step.clip), window_);
  if (area.w <= 0 || area.h <= 0) return;

  int width = 0;
  int height = 0;
  if (scratch_) SDL_QueryTexture(scratch_.get(), nullptr, nullptr, &width, &height);
  if (width < area.w || height < area.h) {
    // Neither side shrinks when it is made anew, so shapes that are wide and tall by turns do not
    // replace it each time.
    scratch_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     std::max(width, area.w), std::max(height, area.h)));
    if (!scratch_) return;
  }
  // A shifted copy, with the area's corner at the scratch's origin. Moving by whole pixels keeps
  // the edges falling as they would on the window, and the order is unchanged, so the step's
  // indices still fit.
  moved_.assign(vertices.begin(), vertices.end());
  for (SDL_Vertex& vertex : moved_) {
    vertex.position.x -= static_cast<float>(area.x);
    vertex.position.y -= static_cast<float>(area.y);
  }
  const SDL_Rect part{0, 0, area.w, area.h};
  SDL_SetRenderTarget(renderer, scratch_.get());
  // Unblended, so that the clear fill really replaces what an earlier step left. Triangles without
  // a texture are drawn with this mode too.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &part);
  if (step.texture != nullptr) {
    SDL_SetTextureBlendMode(step.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(step.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(step.texture, 255);
  }
  SDL_RenderGeometry(renderer, step.texture, moved_.data(), static_cast<int>(moved_.size()),
                     indices_.data() + step.firstIndex, step.indexCount);
  // Back to the window before the copy, as a texture cannot be drawn onto itself.
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetTextureBlendMode(scratch_.get(), step.blend);
  SDL_RenderCopy(renderer, scratch_.get(), &part, &area);
}

}  // namespace engine
