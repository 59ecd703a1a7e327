#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

inline constexpr float kLineSpacing = 1.2f;  // in ems

// A stretch of text of one look, or a picture as high as the letters.
struct TextRun {
  std::string text;
  float size = 0;
  std::optional<Color> color = {};  // else the label's
  std::shared_ptr<const Sprite> picture = {};
};

// Reads the markup that a TagParser writes.
std::vector<TextRun> ParseMarkup(std::string_view markup, float size);

// Runs broken into lines.
struct TextBlock {
  struct Piece {
    TextRun run;
    float x = 0;
    float width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float top = 0;
    float fontSize = 0;  // the largest in it
  };

  // Breaks at blanks and between ideographs; a word wider than `width` is cut.
  static TextBlock Wrap(const std::vector<TextRun>& runs, float width);
  // At the largest size, up to the runs' own, that fits the box with no word cut.
  static TextBlock Shrink(std::vector<TextRun> runs, Vec2 box);

  std::vector<Line> lines;
  Vec2 size;
  bool cutAWord = false;
};

}  // namespace engine
