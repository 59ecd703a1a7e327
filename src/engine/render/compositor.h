#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

class Camera;
class Canvas;
class Renderer;
struct View;

// What is drawn over the world, from back to front.
enum class OverlayPass : std::uint8_t { Widgets, Advert, Console };

// All that can be seen: Singleton<Compositor>(). Every frame it works out which renderers are in
// the camera's view and tells their objects; a picture is made only when someone asks for one.
class Compositor : public Tracked {
 public:
  Compositor();

  // Raised whenever a picture is made. A listener draws, and changes nothing in the game.
  Event<Canvas&>& Overlay(OverlayPass pass) { return overlays_.at(static_cast<size_t>(pass)); }

  // The camera's view of the world, then the overlays.
  void Draw(Canvas& canvas);

  // Tells the canvas, before the next picture, that the sprites of these art files are soon to be
  // drawn, so that it may read their pages ahead while the game waits for something else.
  void Foresee(const std::vector<std::string>& artFiles);

 private:
  friend class Camera;
  friend class Hosted;
  friend class Renderer;

  static void DrawInOrder(const std::vector<Renderer*>& renderers, const View& view);
  void Enrol(Renderer& renderer);
  void UpdateVisibility();
  void DrawWorld(Canvas& canvas, const Camera& camera);

  std::vector<Ref<Renderer>> renderers_;
  std::vector<Ref<Camera>> cameras_;  // the live ones, oldest first
  std::array<Event<Canvas&>, 3> overlays_;
  std::vector<std::string> foreseen_;  // pages
};

}  // namespace engine
