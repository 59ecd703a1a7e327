#pragma once

#include <functional>

#include "engine/widgets/graph.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget_timers.h"

namespace engine {

class TagParser;
class TouchRouter;
class Window;
struct Touch;

// The whole interface, in front of the scene: Singleton<Stage>(). It updates and draws the widgets
// below its root and hands them the touches.
class Stage : public Tracked {
 public:
  Stage();
  ~Stage() override;

  // As large as the screen, in design pixels.
  Panel& Root() const { return *root_; }
  // Window pixels to one design pixel.
  float ContentScale() const;

  // Dims and shields all that is behind the foremost modal window.
  Graph& ModalLayer() const { return *modalLayer_; }
  // From back to front.
  std::vector<Ref<Window>> Windows() const;
  Ref<Window> TopWindow() const;

  // The innermost widget that a touch at this point would reach.
  Ref<Widget> WidgetAt(Vec2 position) const;
  // A touch at the widget's centre would reach it, or the button that it is a part of.
  bool Reaches(const Widget& widget) const;

  const TagParser& GetTagParser() const { return *tagParser_; }
  void SetTagParser(std::unique_ptr<TagParser> parser);

  WidgetTimers timers;
  // The modal layer's colour until a window gives it another.
  Color modalColor{0.1f, 0.07f, 0.16f, 0.62f};
  // Turns the language keys of packages into texts. Without it the keys show.
  std::function<std::string(const std::string& key)> translate;

  // For every touch, on a widget or not, after the widgets' listeners.
  WidgetListeners onTouchBegin;
  WidgetListeners onTouchEnd;
  // Any button was tapped: the moment for a click sound.
  Event<> onButtonTap;

 private:
  friend class Window;

  void PlaceModalLayer();
  void FollowScreen();
  void HandleTouch(const Touch& touch);
  void HandleWheel(Vec2 position, float notches) const;
  void Update();
  void Draw(Canvas& canvas) const;

  Ref<Panel> root_;
  Ref<Graph> modalLayer_;
  std::unique_ptr<TagParser> tagParser_;
  std::unique_ptr<TouchRouter> touches_;
};

}  // namespace engine
