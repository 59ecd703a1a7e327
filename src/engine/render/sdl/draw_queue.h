#pragma once

#include "engine/render/sdl/handles.h"
#include "engine/render/sdl/pixel_compositor.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

// A frame's drawing, held back until the frame is complete. Played back to front, it first drops
// what later opaque copies, fills and rectangles hide: most of the sky behind a backdrop's feet,
// for one.
class DrawQueue {
 public:
  // Starts the frame on a window of that size, with no clip.
  void Begin(const SDL_Rect& window);

  void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& area, SDL_Color color,
            SDL_BlendMode blend, SDL_RendererFlip flip);
  void Fill(const SDL_Rect& area, SDL_Color color, SDL_BlendMode blend);
  // The upright `area` turned about its middle, clockwise by that many degrees. The software
  // renderer turns the picture as a whole, sampling its nearest texels as its triangles do, where
  // triangles would cost it a division or two for every pixel.
  void Turned(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& area, double angle,
              SDL_Color color, SDL_BlendMode blend, SDL_RendererFlip flip);
  // The texture's `source` laid on the window as `placing` says: for what is turned or bent
  // where the compositor draws.
  void Placed(SDL_Texture* texture, const SDL_Rect& source, const PixelCompositor::Placing& placing,
              SDL_Color color, SDL_BlendMode blend);
  void SetClip(const SDL_Rect& clip);

  // Continues the last triangles, or starts others when the last step was something else or
  // differs in texture, blend or filter.
  void Triangles(SDL_Texture* texture, SDL_BlendMode blend, SDL_ScaleMode filter);
  // Triangles of their own, which the software renderer draws unblended into a picture of
  // their size and then blends as one: it would otherwise blend each triangle's whole bounds.
  void TrianglesApart(SDL_Texture* texture, SDL_BlendMode blend);
  // Indices of the vertices that are added next, counting from 0.
  void AddIndices(std::span<const int> indices);
  void AddVertex(const SDL_Vertex& vertex);
  // Two triangles of the last ones that fill an upright rectangle: the top left, top right,
  // bottom left and bottom right corners, as drawn, mirrored or not. The rows of it that later
  // opaque steps hide are cut off, and when unblended it hides what lies under it in turn.
  void AddRectangle(const std::array<SDL_Vertex, 4>& corners);

  // Draws what shows, and empties the queue. The compositor copies what it can reach.
  void Play(SDL_Renderer* renderer, PixelCompositor& compositor);

 private:
  enum class Kind : Uint8 { Copy, Fill, Turned, Placed, Clip, Triangles, TrianglesApart };
  struct Step {
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    SDL_Rect source{};
    SDL_Rect area{};  // the new clip of a Clip step
    SDL_Rect clip{};  // in force while it draws
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_ScaleMode filter = SDL_ScaleModeLinear;
    double angle = 0;                  // of a Turned step
    PixelCompositor::Placing placing;  // of a Placed step
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
    bool hidden = false;
  };
  // A part of a row that later opaque steps cover, from `left` up to `right`.
  struct Cover {
    int Width() const { return right - left; }

    int left = 0;
    int right = 0;
  };
  using Row = std::array<Cover, 4>;
  // Where a rectangle's four vertices and six indices lie among all the frame's.
  struct Rectangle {
    int step = 0;
    int firstVertex = 0;
    int firstIndex = 0;
    bool hidden = false;
  };

  void Push(Step step);
  void DropHidden();
  void Uncover(const Step& step, Rectangle& rectangle);
  // Takes the indices of hidden rectangles out of their steps.
  void LeaveOutHidden();
  // Cuts the covered rows off the top and bottom of a step; hides it if nothing is left.
  void Uncover(Step& step) const;
  void AddCover(const SDL_Rect& area);
  bool Covered(int row, int left, int right) const;
  void Play(SDL_Renderer* renderer, const Step& step) const;
  // Draws the step with the compositor where it can: copies whose pixels it reaches, fills and
  // plain triangles.
  bool Composite(SDL_Renderer* renderer, PixelCompositor& compositor, const Step& step);
  void PlayApart(SDL_Renderer* renderer, const Step& step);

  SDL_Rect window_{};
  SDL_Rect clip_{};
  std::vector<Step> steps_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Rectangle> rectangles_;
  std::vector<Row> covers_;  // by row of the window
  SdlPtr<SDL_Texture> scratch_;
  std::vector<SDL_Vertex> moved_;
  bool sdlDrew_ = false;  // since the renderer last drew what it was given
};

}  // namespace engine
