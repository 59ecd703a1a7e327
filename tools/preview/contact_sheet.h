#pragma once

#include <string>
#include <vector>

#include "engine/host/display.h"
#include "engine/render/renderer.h"

namespace preview {

// Captioned views of objects, set in rows like words on a page.
class ContactSheet : public engine::Tracked {
 public:
  // `zoom` 1 shows a design pixel as one pixel.
  ContactSheet(int width, float zoom, engine::Color background)
      : width_(static_cast<float>(width)), zoom_(zoom), background_(background) {}

  // Shows `area` of the world with only `object` in it; smaller than the zoom says if it must be.
  void Add(engine::Object& object, const engine::Rect& area, std::string caption);
  void BreakRow();
  engine::Snapshot Develop();

 private:
  struct Cell {
    engine::Ref<engine::Hosted> hosted;
    engine::Rect area;
    engine::Rect pixels;
    std::string caption;
  };

  void Draw(engine::Canvas& canvas) const;

  float width_;
  float zoom_;
  engine::Color background_;
  std::vector<Cell> cells_;
  engine::Vec2 next_;
  engine::Vec2 extent_;
};

}  // namespace preview
