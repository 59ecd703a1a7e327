/*
 * Carries a window through its life: its packages, its content and fit, the fades, and at the end
 * hiding or disposal. Attach must come before OnInit, which uses the stored info. The stage's
 * modal layer is shared, so a modal window saves the layer's alpha when it takes it and puts it
 * back in OnHide. Opening and closing are announced through onOpened and onClosed, which OnShown
 * and OnHide fire.
 */
#include "framework/window/window_extend.h"

#include <fmt/format.h>

#include "engine/widgets/image.h"
#include "engine/widgets/loader.h"
#include "engine/widgets/stage.h"
#include "framework/audio/sound_tool.h"
#include "framework/core/core.h"
#include "framework/messages/typed_messages.h"
#include "framework/window/ui_tool.h"
#include "framework/window/window_manager.h"

namespace quib {
namespace {

// Height over width. A taller screen gets a full-screen window of this shape, centred.
constexpr float kTallestShape = 16.0f / 9;

// A UI package as something that a window waits for.
class WindowResource : public WindowSource {
 public:
  explicit WindowResource(std::string fileName) : fileName_(std::move(fileName)) {}

  bool Loaded() const override { return loaded_; }
  void Load(Action done) override {
    UITool::LoadUIPackage(fileName_, true);
    // Set before `done` runs, so that a check of Loaded() from inside the callback already sees
    // true.
    loaded_ = true;
    done();
  }

 private:
  std::string fileName_;
  bool loaded_ = false;
};

// These two show parts of the lobby's package in a level, which the story enters without a lobby.
bool BorrowsFromLobby(WindowId id) {
  return id == WindowId::FINDING_STAR || id == WindowId::REVIVE;
}

std::string NewUuid() {
  // Drawn in a statement of its own, because the order in which function arguments are evaluated
  // is not fixed.
  const std::uint64_t high = CosmeticRandom().Bits();
  return fmt::format("{:016x}{:016x}", high, CosmeticRandom().Bits());
}

// A failing listener must not leave the window's id locked.
void Announce(bool opened, WindowId id) {
  Guarded([&] { MsgWindowsChange::inst().Send(opened, id); });
}

void SetModalAlpha(float alpha) {
  const auto& stage = Singleton<Stage>();
  stage.ModalLayer().SetColor(stage.modalColor.WithAlpha(alpha));
}

}  // namespace

WindowExtend::WindowExtend() : uuid_(NewUuid()) {
  bringToFrontOnClick = false;
  // The id is asked for when the event fires; at this point Attach has not yet filled in the info.
  onOpened.Add({this, [this] { Announce(true, windowId()); }});
  onClosed.Add({this, [this] { Announce(false, windowId()); }});
}

void WindowExtend::Attach(const WindowInfo& info) {
  info_ = info;
  AddSource(std::make_unique<WindowResource>(info.packageName));
  if (BorrowsFromLobby(info.windowId)) AddSource(std::make_unique<WindowResource>("Lobby"));
}

void WindowExtend::Dispose() {
  onOpened.Clear();
  onClosed.Clear();
  // The message listeners go before the base class is torn down, so no message reaches a
  // half-disposed window.
  Message::RemoveListenersOf(this);
  Window::Dispose();
}

void WindowExtend::OnInit() {
  Window::OnInit();
  const Ref<Panel> content = CreateContent();
  if (!content) throw MissingObject("the skin of " + std::string(info_.windowType));
  SetContentPane(content);
  Fit();
  LogInfo(fmt::format("{} {}", info_.windowType, modal ? "True" : "False"));
  if (modal) TakeModalLayer();
}

void WindowExtend::Fit() {
  if (fitType == FitScreen::None) return;
  if (fitType == FitScreen::FullScreen) {
    const Vec2 root = Singleton<Stage>().Root().Size();
    // A root of 1080 by 2400 has the shape 2.22, so the window becomes 1080 by 1920 with 240 free
    // above and below. At 1536 by 2048 the shape is 1.33 and the window fills the root.
    if (root.y / root.x < kTallestShape) {
      FillParent();
      return;
    }
    SetSize({root.x, root.x * kTallestShape});
  }
  CentreInParent();
}

void WindowExtend::TakeModalLayer() {
  const auto& stage = Singleton<Stage>();
  // Must be read before the next line overwrites it.
  lastModalLayerAlpha_ = stage.ModalLayer().GetColor().a;
  // kDefaultModalAlpha is a marker for the alpha of the stage's own modal colour.
  SetModalAlpha(modalAlpha == kDefaultModalAlpha ? stage.modalColor.a : modalAlpha);
  if (closeWhenClickModal) stage.ModalLayer().onClick.Add({this, &WindowExtend::OnModalLayerClick});
}

void WindowExtend::ReleaseModalExtends() {
  if (!modal) return;
  SetModalAlpha(lastModalLayerAlpha_);
  Singleton<Stage>().ModalLayer().onClick.Remove({this, &WindowExtend::OnModalLayerClick});
}

void WindowExtend::OnModalLayerClick() {
  // Several modal windows may listen to the one layer; only the topmost answers the click.
  if (Singleton<Stage>().TopWindow() == this) CloseOrHide(onlyHideWhenClose);
}

void WindowExtend::DoShowAnimation() {
  // Without a fade the scale is set to 1 again, since an earlier fade out may have left the pane
  // at 0.
  ContentPane()->scale = fadeWhenShow ? Vec2{0, 0} : Vec2{1, 1};
  if (fadeWhenShow) {
    SoundTool::inst().PlaySoundEffect(SoundTool::inst().openAudio);
    Fade({1, 1}, {this, &WindowExtend::OnShown});
  } else {
    OnShown();
  }
}

void WindowExtend::DoHideAnimation() {
  // A window that pops up also sounds as it goes.
  if (fadeWhenShow || fadeWhenHide) SoundTool::inst().PlaySoundEffect(SoundTool::inst().closeAudio);
  if (fadeWhenHide) {
    Fade({0, 0}, {this, &WindowExtend::HideImmediately});
  } else {
    HideImmediately();
  }
}

void WindowExtend::Fade(Vec2 toScale, const Action& then) {
  const Ref<Panel> pane = ContentPane();
  pane->pivot = {0.5f, 0.5f};
  pane->touchable = false;
  // Stops a fade that is still running, so that two do not write the same scale. The new one
  // starts from the scale reached so far.
  fade_.Kill();
  fade_ = TweenValue(*pane, pane->scale, toScale, FADE_DURATION,
                     [pane](Vec2 scale) { pane->scale = scale; });
  fade_.OnComplete({this, [pane, then] {
                      pane->touchable = true;
                      then();
                    }});
}

void WindowExtend::OnShown() {
  Window::OnShown();
  // Emptied before it is called, so each listener runs once, and one added during the call is kept
  // for the next time.
  std::exchange(onOpened, {})();
}

void WindowExtend::OnHide() {
  Window::OnHide();
  // An instance of a multi-open window is not kept hidden: clearing the flag here makes the last
  // line dispose of it.
  if (info_.multiOpen) onlyHideWhenClose = false;
  ReleaseModalExtends();
  // Runs after the modal layer is given back, so a listener finds the layer's alpha restored, and
  // before Dispose, which clears onClosed.
  std::exchange(onClosed, {})();
  if (!onlyHideWhenClose) Dispose();
}

void WindowExtend::ReShow(const Arguments& /*values*/) { Show(); }

// Closes by the instance's own id, since a multi-open window shares its WindowId with others.
void WindowExtend::CloseOrHide(bool onlyHide) { WindowManager::Close(uuid_, onlyHide); }

RoutineHandle WindowExtend::CloseAfterTime(float waitSecond, bool onlyHide) {
  return Core::inst().Wait(waitSecond, {this, [this, onlyHide] { CloseOrHide(onlyHide); }});
}

void WindowExtend::SetItemDark(const Panel& item, bool isDark, float darkValue) {
  // A `darkValue` of 0.5 halves the three colours; without `isDark` the factor 1 gives white,
  // which undoes it. Only direct children are changed.
  const float value = isDark ? darkValue : 1;
  const Color shade{value, value, value, 1};
  for (Widget* child : item.Children()) {
    if (auto* image = dynamic_cast<Image*>(child)) image->color = shade;
    if (auto* loader = dynamic_cast<Loader*>(child)) loader->color = shade;
    if (auto* graph = dynamic_cast<Graph*>(child); graph && graph->shape != Graph::Shape::None) {
      graph->SetColor(shade);
    }
  }
}

void WindowExtend::SetItemGray(const Panel& item, bool isGray) {
  for (Widget* child : item.Children()) {
    if (dynamic_cast<Image*>(child)) child->greyed = isGray;
  }
}

}  // namespace quib
