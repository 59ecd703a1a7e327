/*
 * Turns one SVG source into a list of Drawings. The text is parsed twice: by pugixml, for ids,
 * data attributes and the positions behind error messages, and by librsvg, for drawing. The
 * constructor does both and checks references and viewport, so Drawings can go straight to the
 * groups. Draw then finds a group's box, has Render paint it by id, and states pivot and slice
 * relative to that box. Coordinates are design pixels until Render scales them by kDensity.
 */
#include "tools/content/art/drawing.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <set>

#include "engine/core/text.h"

namespace content {
namespace {

using engine::Rect;
using engine::Vec2;

// Design pixels; the dense page must fit a texture of 8192.
constexpr int kLongestSide = 4090;
// Ink may lie this far outside what the SVG library reports.
constexpr float kInkMargin = 2;

// An SVG source, as text to check and as a picture to draw.
class ArtFile {
 public:
  ArtFile(const Build& build, const std::string& source);

  std::vector<Drawing> Drawings() const;

 private:
  [[noreturn]] void FailAt(ptrdiff_t offset, const std::string& reason) const;
  [[noreturn]] void Fail(pugi::xml_node node, const std::string& reason) const {
    FailAt(node.offset_debug(), reason);
  }
  // Nothing for an absent attribute.
  std::vector<float> Numbers(pugi::xml_node node, const char* attribute, size_t count) const;
  void CheckReferences() const;
  Drawing Draw(pugi::xml_node group) const;
  Rect InkEstimate(pugi::xml_node group) const;
  Bitmap Render(pugi::xml_node group, const Rect& box) const;

  const Build& build_;
  // Held by reference, like the build, so both must outlive this object; ReadDrawings uses it only
  // as a temporary.
  const std::string& source_;
  // Kept after parsing because FailAt counts its newlines to turn an offset into a line.
  std::string text_;
  pugi::xml_document document_;
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> picture_{nullptr, g_object_unref};
  RsvgRectangle viewport_{};
};

// Takes over the error: the message is copied before the memory that holds it is freed.
std::string TakeMessage(GError* error) {
  std::string message = error->message;
  g_error_free(error);
  return message;
}

std::string Selector(pugi::xml_node group) {
  return std::string("#") + group.attribute("id").value();
}

// The id that an attribute such as href="#a" or fill="url(#a)" refers to.
std::string_view ReferredId(pugi::xml_attribute attribute) {
  const std::string_view value = attribute.value();
  // Matching the end of the name accepts both href and xlink:href.
  if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
    return value.substr(1);
  }
  constexpr std::string_view kUrl = "url(#";
  const size_t at = value.find(kUrl);
  if (at == std::string_view::npos) return {};
  // In "url(#a)" the bracket is at 6, so the length is 6 - 0 - 5 = 1. Without a closing bracket
  // the length is huge and substr stops at the end of the value.
  return value.substr(at + kUrl.size(), value.find(')', at) - at - kUrl.size());
}

void CollectElements(pugi::xml_node parent, std::vector<pugi::xml_node>& elements) {
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    elements.push_back(child);
    CollectElements(child, elements);
  }
}

// The whole design pixels around a box of dense ones.
PixelBox OnDesignPixels(const PixelBox& dense) {
  // Rounds down, as dense coordinates inside a bitmap are not negative. With a density of 2, x 3
  // and width 4 become x 2 and width 6, since the end at 7 goes up to 8.
  const int x = dense.x / kDensity * kDensity;
  const int y = dense.y / kDensity * kDensity;
  const auto roundUp = [](int value) { return (value + kDensity - 1) / kDensity * kDensity; };
  return {x, y, roundUp(dense.x + dense.width) - x, roundUp(dense.y + dense.height) - y};
}

ArtFile::ArtFile(const Build& build, const std::string& source)
    : build_(build), source_(source), text_(build.Read(source)) {
  if (const auto parsed = document_.load_buffer(text_.data(), text_.size()); !parsed) {
    FailAt(parsed.offset, parsed.description());
  }
  CheckReferences();

  const pugi::xml_node root = document_.document_element();
  // An absent attribute reads as 0, which the check below refuses unless a viewBox has replaced
  // these numbers.
  viewport_ = {0, 0, root.attribute("width").as_double(), root.attribute("height").as_double()};
  if (const auto box = Numbers(root, "viewBox", 4); !box.empty()) {
    viewport_ = {box[0], box[1], box[2], box[3]};
  }
  if (viewport_.width <= 0 || viewport_.height <= 0) Fail(root, "<svg> needs a width and a height");

  GError* error = nullptr;
  picture_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text_.data()),
                                           text_.size(), &error));
  if (!picture_) Fail(root, TakeMessage(error));
}

void ArtFile::FailAt(ptrdiff_t offset, const std::string& reason) const {
  const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
  const auto line = static_cast<int>(1 + std::count(text_.begin(), end, '\n'));
  throw engine::ContentError(build_.At(source_, line), reason);
}

std::vector<float> ArtFile::Numbers(pugi::xml_node node, const char* attribute,
                                    size_t count) const {
  std::vector<float> numbers;
  if (!node.attribute(attribute)) return numbers;
  const auto words = engine::Words(node.attribute(attribute).value());
  for (const std::string_view word : words) {
    if (const auto number = engine::ParseFloat(word)) numbers.push_back(*number);
  }
  // Both counts matter. For four numbers, "1 2 x 4" has four words but three numbers, and "1 2 3 4
  // x" has four numbers but five words.
  if (numbers.size() != count || words.size() != count) {
    Fail(node, std::string(attribute) + " must be " + std::to_string(count) + " numbers");
  }
  return numbers;
}

// The SVG library would draw the wrong thing, or nothing, without a word.
void ArtFile::CheckReferences() const {
  std::vector<pugi::xml_node> elements;
  CollectElements(document_, elements);
  // All ids are gathered before any reference is looked up, so an element may refer to one that
  // comes later.
  std::set<std::string_view> ids;
  for (const pugi::xml_node element : elements) {
    const std::string_view id = element.attribute("id").value();
    if (!id.empty() && !ids.insert(id).second) {
      Fail(element, "the id \"" + std::string(id) + "\" is used twice");
    }
  }
  for (const pugi::xml_node element : elements) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
      const std::string_view id = ReferredId(attribute);
      if (!id.empty() && !ids.contains(id)) {
        Fail(element, "nothing has the id \"" + std::string(id) + "\"");
      }
    }
  }
}

std::vector<Drawing> ArtFile::Drawings() const {
  std::vector<Drawing> drawings;
  // Only groups directly under the root become sprites; a nested group, or one without an id, gets
  // no Drawing of its own.
  for (const pugi::xml_node group : document_.document_element().children("g")) {
    if (group.attribute("id")) drawings.push_back(Draw(group));
  }
  return drawings;
}

Drawing ArtFile::Draw(pugi::xml_node group) const {
  Drawing drawing{.id = group.attribute("id").value()};
  const auto given = Numbers(group, "data-box", 4);
  // A given box is kept exactly, blank edges included. An estimated one is only roomy enough to
  // render in and is trimmed to the ink below.
  Rect box = given.empty() ? InkEstimate(group) : Rect{given[0], given[1], given[2], given[3]};
  drawing.pixels = Render(group, box);
  if (given.empty()) {
    const PixelBox ink = OnDesignPixels(drawing.pixels.InkBox());
    if (ink.width == 0) Fail(group, "the sprite \"" + drawing.id + "\" is empty");
    drawing.pixels = drawing.pixels.Cropped(ink);
    // The box must follow the crop, because pivot and slice are measured against it. Ink that
    // starts at dense x 6 moves the box by 3 design pixels.
    box = {box.x + static_cast<float>(ink.x) / kDensity,
           box.y + static_cast<float>(ink.y) / kDensity, static_cast<float>(ink.width) / kDensity,
           static_cast<float>(ink.height) / kDensity};
  }

  const auto pivot = Numbers(group, "data-pivot", 2);
  // The pivot is written in the SVG's coordinates but stored from the box's corner: 25 in a box
  // that starts at 10 becomes 15.
  drawing.pivot = (pivot.empty() ? box.Centre() : Vec2{pivot[0], pivot[1]}) - box.Min();
  const auto slice = Numbers(group, "data-slice", 4);
  if (!slice.empty()) {
    drawing.slice = {slice[0], slice[1], slice[2], slice[3]};
    // The borders must leave something between them: left 10 and right 10 are refused at a width
    // of 20.
    if (slice[0] + slice[2] >= box.width || slice[1] + slice[3] >= box.height) {
      Fail(group, "data-slice leaves no middle");
    }
  }
  // Ink that is cut off by a box is meant to go on in a neighbour.
  drawing.abuts = !slice.empty() || (!given.empty() && drawing.pixels.HasInkedEdge());
  return drawing;
}

Rect ArtFile::InkEstimate(pugi::xml_node group) const {
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (rsvg_handle_get_geometry_for_layer(picture_.get(), Selector(group).c_str(), &viewport_, &ink,
                                         nullptr, &error) == FALSE) {
    Fail(group, TakeMessage(error));
  }
  const auto whole = [](double x, double y) {
    return Vec2{static_cast<float>(std::floor(x)), static_cast<float>(std::floor(y))};
  };
  // Rounds outwards to whole design pixels: ink from 2.3 to 7.5 gives 2 to 8 before the margin. A
  // whole origin also keeps the later trim on the design pixel grid.
  return Rect::Between(whole(ink.x, ink.y), whole(ink.x + ink.width + 1, ink.y + ink.height + 1))
      .Grown(kInkMargin);
}

Bitmap ArtFile::Render(pugi::xml_node group, const Rect& box) const {
  // Checked before the bitmap is allocated, so a mistyped data-box ends in a message and not in a
  // huge buffer.
  if (box.width <= 0 || box.height <= 0 || std::max(box.width, box.height) > kLongestSide) {
    Fail(group, "a sprite's sides must be 1 to " + std::to_string(kLongestSide) + " pixels long");
  }
  // A fractional side is rounded up before scaling: 10.5 design pixels become 11, or 22 texels.
  Bitmap pixels(static_cast<int>(std::ceil(box.width)) * kDensity,
                static_cast<int>(std::ceil(box.height)) * kDensity);
  // Cairo paints straight into the bitmap's memory. ARGB32 is premultiplied and stored as native
  // words, just as Bitmap keeps its pixels, so nothing needs converting.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.Row(0)), CAIRO_FORMAT_ARGB32, pixels.Width(),
      pixels.Height(), pixels.Width() * static_cast<int>(sizeof(uint32_t)));
  cairo_t* pen = cairo_create(surface);
  cairo_scale(pen, kDensity, kDensity);
  // Cairo applies the latest transform first, so this shift is in design pixels: with the box at
  // 10, a point at 12 goes to 2 and then to texel 4.
  cairo_translate(pen, -box.x, -box.y);
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_layer(picture_.get(), pen, Selector(group).c_str(),
                                              &viewport_, &error) != FALSE;
  // Both are released before Fail can throw, and before the pixels are read, since destroying the
  // surface completes its drawing.
  cairo_destroy(pen);
  cairo_surface_destroy(surface);
  if (!drawn) Fail(group, TakeMessage(error));
  return pixels;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const Build& build, const std::string& source) {
  return ArtFile(build, source).Drawings();
}

}  // namespace content
