/*
 * Renders small scenes and checks the colour of single points, to show where hosted objects and
 * world-anchored windows end up on screen.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/window.h"
#include "tests/engine/render/picture.h"

namespace engine {
namespace {

TEST(WidgetPicture, AHostedObjectIsDrawnInItsGraphAndNotInTheWorld) {
  Picture picture;
  Object& object = Object::Create("plate");
  object.Add<SpriteRenderer>().sprite = RequireAsset<Sprite>("ui/kit/plate");
  object.SetLocalScale({100, 100});
  object.SetLocalPosition({0, 100});
  auto& graph = NewWidget<Graph>();
  Singleton<Stage>().Root().AddChild(graph);
  graph.SetSize({200, 200});
  graph.SetPosition({840, 260});
  graph.Host(object);
  picture.RunFrames(1);
  picture.Take();

  // White here and black one unit lower fix the plate's height in the graph; the black origin
  // shows that no second copy is drawn in the world.
  EXPECT_EQ(picture.At({3, 1}), "fff");
  EXPECT_EQ(picture.At({3, 0}), "000");
  EXPECT_EQ(picture.At({0, 0}), "000");
}

TEST(WidgetPicture, AWindowStandsAtItsWorldPointInFrontOfTheModalLayer) {
  Picture picture;
  Stage& stage = Singleton<Stage>();
  stage.ModalLayer().SetColor({0, 0, 1, 1});
  auto& window = NewWidget<Window>();
  window.SetSize({100, 100});
  auto& face = NewWidget<Graph>();
  window.AddChild(face);
  face.FillParent();
  face.SetColor({1, 0, 0, 1});
  window.modal = true;
  window.worldPoint = Vec2{12, 1};
  window.Show();

  picture.camera.GetObject().SetPosition({10, 0});
  picture.camera.GetObject().SetLocalZ(Camera::kStandardZ / 2);
  picture.RunFrames(2);
  picture.Take();

  // Red at 0.45 from the point and blue at 0.55 mean that the 100-wide window is centred on it and
  // covers one world unit, though the camera has moved and its Z is halved.
  EXPECT_EQ(picture.At({12.45f, 1.45f}), "f00");
  EXPECT_EQ(picture.At({11.55f, 0.55f}), "f00");
  EXPECT_EQ(picture.At({11.45f, 1}), "00f");
}

}  // namespace
}  // namespace engine
