/*
 * Lays out UI components in rows on the stage and takes one picture of them. Expand turns the
 * subjects into single components, MakeCell puts each into a clipped cell and applies its
 * directions, and DrawComponents places the cells, runs the animation time and takes the snapshot.
 * The screen is resized twice: first to the size that the components are laid out for, then to the
 * size of the finished picture.
 */
#include "tools/preview/components.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/host/screen.h"
#include "engine/resources/resources.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/label.h"
#include "engine/widgets/package.h"
#include "engine/widgets/packages.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/transition.h"

namespace preview {
namespace {

using namespace engine;

// Around a component smaller than the screen, for what overhangs it; in design pixels.
constexpr float kMargin = 40;
constexpr float kGap = 4;
constexpr float kCaptionSize = 13;

// Loads the packages, and spells out every "*".
std::vector<std::string> Expand(const std::vector<std::string>& subjects) {
  std::vector<std::string> expanded;
  for (const std::string& subject : subjects) {
    const std::string package = subject.substr(0, subject.find('/'));
    UiPackages().Load("UI/" + package);
    if (!subject.ends_with("/*")) {
      expanded.push_back(subject);
      continue;
    }
    for (const auto& [name, root] : RequireAsset<Package>("UI/" + package)->components) {
      if (!root.parent().attribute("id").empty()) expanded.push_back((package + "/").append(name));
    }
  }
  return expanded;
}

// For "child/state=on" the owner is the child at "child", the name is "state" and the page is
// "on". Without "=", a transition of that name is tried before a controller.
void Direct(Panel& component, std::string_view direction) {
  const std::vector<std::string_view> sides = Split(direction, '=');
  const std::size_t slash = sides.front().rfind('/');
  // Without a slash, npos + 1 wraps round to 0, so the name is the whole side.
  const std::string_view name = sides.front().substr(slash + 1);
  const Ref<Panel> owner = slash == std::string_view::npos
                               ? component
                               : component.FindChild(direction.substr(0, slash)).As<Panel>();
  if (owner && sides.size() == 1 && owner->FindTransition(name)) {
    owner->FindTransition(name)->Play();
  } else if (owner && owner->FindController(name)) {
    owner->FindController(name)->Select(sides.back());
  } else {
    throw MissingObject("controller or transition \"" + std::string(sides.front()) + "\"");
  }
}

Panel& MakeCell(const std::string& subject, Vec2 screen, Color background) {
  const std::string path = subject.substr(0, subject.find(':'));
  const Ref<Panel> component = UiPackages().CreateAt("ui://" + path).As<Panel>();
  if (!component) throw MissingObject("component \"" + path + "\"");
  // Only a component of exactly the design's size is stretched to the screen, and it gets no
  // margin. Others keep their size.
  const bool fullScreen = component->Size() == kDesignSize;
  if (fullScreen) component->SetSize(screen);

  auto& cell = NewWidget<Panel>();
  cell.clipped = true;
  cell.pivot = {};
  cell.SetSize(fullScreen ? screen : component->Box().Grown(kMargin).Size());
  auto& backdrop = NewWidget<Graph>();
  backdrop.SetColor(background);
  cell.AddChild(backdrop);
  backdrop.FillParent();
  cell.AddChild(*component);
  component->CentreInParent();
  Singleton<Stage>().Root().AddChild(cell);

  // "Shop/Item:state=1,show" has the path "Shop/Item", and its directions start at character 10.
  // They are applied from left to right, with the component already on the stage.
  if (path.size() < subject.size()) {
    const std::string_view directions = std::string_view(subject).substr(path.size() + 1);
    for (const std::string_view direction : Split(directions, ',')) Direct(*component, direction);
  }
  return cell;
}

void Caption(Panel& cell, const std::string& subject, float zoom) {
  auto& caption = NewWidget<Label>();
  caption.SetAutoSize(AutoSize::Both);
  // Divided by the zoom because the whole cell is scaled by it later: at zoom 2 the size is 6.5,
  // which ends up as 13 pixels.
  caption.SetFontSize(kCaptionSize / zoom);
  caption.SetText(subject.substr(subject.find('/') + 1));
  caption.outline = 2 / zoom;
  cell.AddChild(caption);
}

}  // namespace

Snapshot DrawComponents(const std::vector<std::string>& subjects, const ComponentStaging& staging) {
  auto& screen = Singleton<Screen>();
  screen.Resize(staging.screen.width, staging.screen.height);
  // Taken while the screen has its first size, since the pixel scale may differ after the second
  // Resize.
  const float zoom = staging.zoom * screen.PixelScale();
  const std::vector<std::string> all = Expand(subjects);

  // Set in rows, in the picture's pixels.
  std::vector<Panel*> cells;
  Vec2 next;
  Vec2 extent;
  for (const std::string& subject : all) {
    Panel& cell = *cells.emplace_back(&MakeCell(subject, screen.Size(), staging.background));
    if (all.size() > 1) Caption(cell, subject, zoom);
    const Vec2 size = cell.Size() * zoom;
    // The test for next.x keeps a cell wider than the picture from leaving an empty row above it.
    // With a width of 500 and two cells of 300, the second would start at 304 and end at 604, so
    // it moves to a new row below the tallest cell so far.
    if (next.x > 0 && next.x + size.x > static_cast<float>(staging.width))
      next = {0, extent.y + kGap};
    cell.SetPosition(next);
    extent = {std::max(extent.x, next.x + size.x), std::max(extent.y, next.y + size.y)};
    next.x += size.x + kGap;
  }

  screen.Resize(static_cast<int>(extent.x), static_cast<int>(extent.y));
  for (Panel* cell : cells) {
    // From the picture's pixels to stage units: at a pixel scale of 2, a cell at 304 goes to 152.
    // The scale is divided likewise, so the zoom in pixels stays as planned.
    cell->SetPosition(cell->Position() / screen.PixelScale());
    cell->scale = Vec2{zoom, zoom} / screen.PixelScale();
  }
  // Runs after the final layout; 0 seconds means no frame at all.
  for (long left = std::lround(staging.seconds / kStepSeconds); left > 0; --left) {
    Engine::Current().RunFrame(kStepSeconds);
  }
  return Display(DisplayKind::Offscreen).TakeSnapshot();
}

}  // namespace preview
