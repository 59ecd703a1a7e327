#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Typeface;
struct TextStyle;

// Measures text, in design pixels and without a window. A letter comes from the first font of the
// settings that has it; a font is opened when first needed. Singleton<Fonts>().
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // The width of one line of UTF-8.
  float Width(std::string_view text, const TextStyle& style);
  // How far one letter moves the pen; a line's width is the sum over its letters.
  float Advance(char32_t letter, const TextStyle& style);
  // From the top of a line to its baseline.
  float Ascent(float size);
  float LineHeight(float size);

  Typeface& FaceFor(char32_t letter);

 private:
  Typeface& Face(size_t index);

  std::vector<std::string> files_;
  std::vector<std::unique_ptr<Typeface>> faces_;
  std::unordered_map<char32_t, float> advances_;  // in ems
};

}  // namespace engine
