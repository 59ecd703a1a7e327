#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

// Which rows of each column of an atlas page are clear, opaque or neither, so that the opaque
// and the clear parts of a large picture need not be blended. The columns are a few dozen texels
// wide.
class PageOpacity {
 public:
  // A part of a picture, to be copied plainly when opaque and blended otherwise.
  struct Part {
    SDL_Rect source;
    bool opaque = false;
  };

  PageOpacity() = default;
  // Of a picture in SDL_PIXELFORMAT_ARGB8888.
  explicit PageOpacity(const SDL_Surface& picture);
  // Of a picture `width` texels wide, whose rows are then added band by band, top down.
  explicit PageOpacity(int width);
  void Add(const SDL_Surface& band);

  // The parts of `source` that are not clear: column by column, the rows from the first that
  // shows down to its opaque foot, then the foot.
  void Split(const SDL_Rect& source, std::vector<Part>& parts) const;

 private:
  enum class Rows : Uint8 { Clear, Mixed, Opaque };

  Rows At(int column, int row) const { return rows_[static_cast<size_t>(row * columns_ + column)]; }

  int columns_ = 0;
  int height_ = 0;
  std::vector<Rows> rows_;  // row by row, a column after another
};

}  // namespace engine
