/*
 * Shows house ads built from interface components. A full-screen card registers itself for drawing
 * and input when constructed, then relies on a call to Update each frame to fit the screen and
 * move the countdown. Touches and the back key merely set closed_; the card stays up until it is
 * destroyed. A strip registers nothing and is drawn by whoever holds it. Both choose their pages
 * through Turn, and both cope with a view that could not be made.
 */
#include "outside/local/ad_card.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/compositor.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/label.h"
#include "engine/widgets/packages.h"
#include "engine/widgets/progress_bar.h"

namespace outside {
namespace {

using engine::Panel;
using engine::Rect;
using engine::Ref;
using engine::Singleton;
using engine::Vec2;

// The creatives are components of the game's interface, as a network's would be its own.
constexpr std::string_view kPackage = "Common";
constexpr std::string_view kCardCreative = "HouseAdCard";
constexpr std::string_view kVideoCreative = "HouseAdVideo";
constexpr std::string_view kStripCreative = "HouseAdBanner";

// Where the creatives put their close button, for when none could be made: from the screen's
// centre, in design pixels.
constexpr Vec2 kCloseFromCentre{394, -250};
constexpr Vec2 kCloseSize{77, 80};

// The video's hero runs in from the scene's left edge to beside the prize at its centre, in design
// pixels of the scene, hopping this high this often.
constexpr float kRunFrom = -60;
constexpr float kRunTo = 110;
constexpr float kHopHeight = 16;
constexpr float kHopsPerSecond = 2.5f;

Vec2 ScreenSize() { return Singleton<engine::Screen>().Size(); }

Ref<Panel> Make(std::string_view component) {
  // An unloaded package gives a null view, which the callers test for.
  if (!engine::UiPackages().IsLoaded(kPackage)) return {};
  return engine::UiPackages().Create(kPackage, component);
}

void SelectPage(const Panel& view, std::string_view controllerName, int page) {
  if (const Ref<engine::Controller> controller = view.FindController(controllerName)) {
    controller->Select(page);
  }
}

// Selects the page `index` counts to among those that `reach` allows, going round, and tells how
// far the player is from it. With none allowed, it goes round them all.
Reach Turn(const Panel& view, std::string_view controllerName, int index, const ReachOf& reach,
           Reach atLeast) {
  const Ref<engine::Controller> controller = view.FindController(controllerName);
  if (!controller) return Reach::Open;
  std::vector<std::pair<int, Reach>> allowed;
  // A page's name can be read here only while it is selected, so the loop steps through them all,
  // and the final choice is selected afterwards.
  for (int page = 0; page < controller->PageCount(); ++page) {
    controller->Select(page);
    const Reach far = reach ? reach(controller->SelectedPage()) : Reach::Open;
    // Relies on the order Locked, NextWin, Open in Reach.
    if (far >= atLeast) allowed.emplace_back(page, far);
  }
  if (allowed.empty()) {
    controller->Select(index % controller->PageCount());
    return Reach::Open;
  }
  // With pages Open, Locked, NextWin, Open and atLeast NextWin, the allowed ones are 0, 2 and 3.
  // Index 4 gives 4 % 3 = 1, so page 2 is shown and NextWin returned.
  const auto [page, far] = allowed[static_cast<std::size_t>(index) % allowed.size()];
  controller->Select(page);
  return far;
}

Rect OnScreen(const engine::Widget& widget) {
  return Rect::Between(widget.LocalToStage({}), widget.LocalToStage(widget.Size()));
}

template <class T>
Ref<T> Part(const Ref<Panel>& view, std::string_view path) {
  // Passes a null view on as a null part, so callers need a single test.
  return view ? view->FindChild(path).As<T>() : Ref<T>{};
}

}  // namespace

AdCard::AdCard(float watchSeconds, int creative, const ReachOf& reach,
               std::function<void()> onClick)
    : watchSeconds_(watchSeconds),
      shownAt_(engine::Time().unscaledNow),
      onClick_(std::move(onClick)),
      view_(Make(watchSeconds > 0 ? kVideoCreative : kCardCreative)) {
  if (view_) {
    // The topic alone may be something the next win opens, and its answer decides the "soon" mark.
    // A creative without one of these controllers is not an error: Turn answers Open and
    // SelectPage does nothing.
    const Reach far = Turn(*view_, "topic", creative, reach, Reach::NextWin);
    Turn(*view_, "world", creative, reach, Reach::Open);
    Turn(*view_, "hero", creative, reach, Reach::Open);
    SelectPage(*view_, "soon", far == Reach::NextWin ? 1 : 0);
  }
  // Sizes the view and sets the countdown before the card is first drawn.
  Update();
  Singleton<engine::Compositor>().Overlay(engine::OverlayPass::Advert).Add({this, &AdCard::Draw});
  Singleton<engine::Input>().Capture(*this, {.onTouch = {this, &AdCard::OnTouch},
                                             .onKey = {this,
                                                       [this](engine::Key key, bool down) {
                                                         // Once set, the flag stays set. A back key pressed
                                                         // before the time is up has no effect.
                                                         closed_ |= engine::IsBackKey(key) &&
                                                                    down && Closable();
                                                       }},
                                             .area = std::nullopt});
}

AdCard::~AdCard() {
  if (view_) view_->Dispose();
}

Rect AdCard::CloseButton() const {
  if (const auto button = Part<engine::Widget>(view_, "btnClose")) return OnScreen(*button);
  // On a screen of 1280 by 720 the button's centre falls at (1034, 110).
  return Rect::Around(ScreenSize() / 2 + kCloseFromCentre, kCloseSize);
}

float AdCard::SecondsLeft() const {
  // Subtracts as doubles and narrows only the difference, which keeps precision after a long run.
  // Unscaled time lets the countdown go on while the game's time is slowed or stopped.
  return watchSeconds_ - static_cast<float>(engine::Time().unscaledNow - shownAt_);
}

void AdCard::Update() {
  if (!view_) return;
  view_->SetSize(ScreenSize());
  // UpdateScene divides by watchSeconds_, so a card with no time to watch must not reach it.
  if (watchSeconds_ > 0) UpdateScene();
}

void AdCard::UpdateScene() {
  const float left = std::max(SecondsLeft(), 0.0f);
  // With 10 of 30 seconds gone, left is 20 and watched is 1/3. The bar stands at 33.3, and the
  // runner is 5/9 of the way, at about 34.
  const float watched = engine::Clamp01(1 - left / watchSeconds_);
  if (const auto seconds = Part<engine::Label>(view_, "seconds")) {
    // Rounding up shows 1 until the last moment, so 0 appears just when the card can be closed.
    seconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
  }
  if (const auto bar = Part<engine::ProgressBar>(view_, "bar")) bar->SetValue(watched * 100);
  if (const auto runner = Part<engine::Widget>(view_, "scene/runner")) {
    // Quick to come into view, slowing to a stop.
    const float along = 1 - (1 - watched) * (1 - watched);
    const float hop =
        left > 0
            ? std::abs(std::sin(static_cast<float>(M_PI) * kHopsPerSecond * (watchSeconds_ - left)))
            : 0;
    // Each half wave of the sine is one hop of 0.4 seconds, and the absolute value keeps it above
    // the ground. A negative offset is upwards.
    runner->offset = {engine::Lerp(kRunFrom, kRunTo, along), -kHopHeight * hop};
  }
  SelectPage(*view_, "state", Closable() ? 1 : 0);
}

void AdCard::OnTouch(const engine::Touch& touch) {
  if (touch.phase != engine::TouchPhase::Ended) return;
  // Tested before the card, so that a tap on the button too early is dropped and does not count as
  // a click on the ad.
  if (CloseButton().Contains(touch.position)) {
    closed_ |= Closable();
  } else if (const auto card = Part<engine::Widget>(view_, "card");
             card && OnScreen(*card).Contains(touch.position)) {
    // The constructor's onClick must hold a function, as an empty one throws when called.
    onClick_();
  }
}

void AdCard::Draw(engine::Canvas& canvas) const {
  if (view_) {
    view_->Draw(canvas, {}, {});
  } else {
    canvas.FillRect(Rect::Between({}, ScreenSize()), {}, {engine::Color::FromRgb(0x2b2140, 0.9f)});
  }
}

AdStrip::AdStrip(Vec2 size, int creative, const ReachOf& reach)
    : size_(size), view_(Make(kStripCreative)) {
  if (!view_) return;
  // Asks for Open, so a subject that waits for the next win is passed over here.
  Turn(*view_, "topic", creative, reach, Reach::Open);
  view_->SetSize(size);
}

AdStrip::~AdStrip() {
  if (view_) view_->Dispose();
}

Rect AdStrip::Area() const {
  // Worked out afresh on each call, so the strip follows a change of screen size. A strip of 320
  // by 50 on 1280 by 720 starts at (480, 670).
  return {(ScreenSize().x - size_.x) / 2, ScreenSize().y - size_.y, size_.x, size_.y};
}

void AdStrip::Draw(engine::Canvas& canvas) const {
  if (view_) view_->Draw(canvas, engine::Affine::Place(Area().Min()), {});
}

}  // namespace outside
