#pragma once

#include "engine/widgets/image.h"

namespace engine {

// Shows whatever an address names, a component or a picture, scaled into its box.
class Loader : public Widget {
 public:
  void Dispose() override;
  std::string_view Kind() const override { return "loader"; }

  const std::string& Url() const { return url_; }
  // A "ui://" address or a sprite's name. An empty or unknown address shows nothing.
  void SetUrl(std::string url);
  // It is only shown: it takes no touches.
  Ref<Widget> Content() const { return content_; }

  Color color;
  Fit fit = Fit::Contain;

 protected:
  void OnUpdate() override;
  void SetOnStage(bool onStage) override;
  void DrawSelf(Canvas& canvas, const Affine& place, const Paint& paint) const override;

 private:
  std::string url_;
  Ref<Widget> content_;
};

}  // namespace engine
