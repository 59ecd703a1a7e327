/*
 * Draws a shape and, on top of it, a scene object that the graph owns. Host takes over the object
 * and gives it a Hosted component, through which DrawSelf later draws it.
 */
#include "engine/widgets/graph.h"

#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kFaceShare = 0.75f;

}  // namespace

void Graph::Dispose() {
  // Hosting null destroys the owned object, which nothing else here would do.
  Host(nullptr);
  Widget::Dispose();
}

void Graph::SetGradient(Color upper, Color lower) {
  // Only a graph without a shape becomes a rectangle; an ellipse stays one.
  if (shape == Shape::None) shape = Shape::Rect;
  upper_ = upper;
  lower_ = lower;
}

void Graph::Host(const Ref<Object>& object, Vec2 hostScale) {
  // Hosting the same object again keeps it and just changes the scale.
  if (hosted_ && hosted_ != object) hosted_->Destroy();
  hosted_ = object;
  hostScale_ = hostScale;
  if (!object) return;
  // Widgets outlive scenes, and so does what they show.
  object->SetParent(nullptr, Keep::Local);
  object->KeepAcrossScenes();
  object->GetOrAdd<engine::Hosted>();
}

void Graph::DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const {
  if (shape != Shape::None && Size().x > 0 && Size().y > 0) DrawShape(canvas, place, paint);
  if (!hosted_) return;
  // The negative y scale turns the world's upward y into the widget's downward one.
  const Affine origin = Affine::Place(Size() / 2, 0, {hostScale_.x, -hostScale_.y});
  hosted_->Require<engine::Hosted>().Draw(canvas, place * origin, paint);
}

void Graph::DrawShape(Canvas& canvas, const Affine& place, const Paint& paint) const {
  const Rect area = Rect::Between({}, Size());
  const auto tinted = [&](Color color) {
    Paint result = paint;
    result.tint = paint.tint * color;
    return result;
  };
  if (shape == Shape::Ellipse) {
    canvas.FillEllipse(area, place, tinted(upper_));
  } else if (cornerRadius > 0) {
    // The lower colour fills the whole area and the face then covers the top: at a height of 40
    // the face takes 30 and the lip 10.
    canvas.FillRoundedRect(area, cornerRadius, place, tinted(lower_));
    // A rounded shape shows its lower colour as a lip, like the art.
    const Rect face{0, 0, area.width, area.height * kFaceShare};
    if (upper_ != lower_) canvas.FillRoundedRect(face, cornerRadius, place, tinted(upper_));
  } else if (upper_ != lower_) {
    // The gradient brings its own two colours, so the paint goes in without a further tint.
    canvas.FillGradient(area, upper_, lower_, place, paint);
  } else if (upper_.a > 0) {
    canvas.FillRect(area, place, tinted(upper_));
  }
}

}  // namespace engine
