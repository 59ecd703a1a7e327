/*
 * Hosts one widget built from an address by UiPackages(), without making it a child. Disposal,
 * stage changes, updates and drawing therefore have to be handed on to it here.
 */
#include "engine/widgets/loader.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/canvas.h"
#include "engine/widgets/packages.h"

namespace engine {

void Loader::Dispose() {
  Widget::Dispose();
  if (content_) content_->Dispose();
}

void Loader::SetUrl(std::string url) {
  if (url == url_) return;
  url_ = std::move(url);
  if (content_) content_->Dispose();
  if (url_.empty()) return;

  content_ = UiPackages().CreateAt(url_);
  if (!content_) {
    LogWarning("Nothing to show at " + url_);
    return;
  }
  // A size that was given stays; otherwise the box takes the content's own.
  if (!SizeWasGiven()) Resize(content_->Size());
  if (OnStage()) content_->SetOnStage(true);
}

void Loader::OnUpdate() {
  if (const Ref<Panel> panel = content_.As<Panel>()) panel->UpdateTree();
}

void Loader::SetOnStage(bool onStage) {
  if (content_) content_->SetOnStage(onStage);
  Widget::SetOnStage(onStage);
}

void Loader::DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const {
  if (!content_) return;
  const Vec2 size = content_->Size();
  // Both sizes divide below, so content without an area is not drawn.
  if (size.x <= 0 || size.y <= 0) return;
  const Rect area = Fitted(size, Size(), fit);
  Paint tinted = paint;
  tinted.tint = paint.tint * color;
  // Content of 200 by 100 fitted to an area of 100 by 50 is scaled by 0.5 on both axes.
  const Affine fitted = Affine::Place(area.Min(), 0, {area.width / size.x, area.height / size.y});
  content_->Draw(canvas, place * fitted, tinted);
}

}  // namespace engine
