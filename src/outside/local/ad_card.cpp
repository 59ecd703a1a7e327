#include "outside/local/ad_card.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/render/canvas.h"
#include "engine/render/compositor.h"
#include "engine/render/fonts.h"

namespace outside {
namespace {

using engine::Affine;
using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Singleton;
using engine::Vec2;

constexpr Color kPlum = Color::FromRgb(0x2b2140);
constexpr Color kCream = Color::FromRgb(0xfff6e0);
constexpr Color kSand = Color::FromRgb(0xeadbb8);
constexpr Color kMuted = Color::FromRgb(0x7d7191);
constexpr Color kYellow = Color::FromRgb(0xffc93c);
constexpr Color kGreen = Color::FromRgb(0x4cc95d);
constexpr Color kRed = Color::FromRgb(0xf0564a);

constexpr Vec2 kCardSize{760, 420};
constexpr Vec2 kButtonSize{80, 80};
constexpr Vec2 kBarSize{480, 20};
constexpr float kOutline = 4;

Vec2 ScreenSize() { return Singleton<engine::Screen>().Size(); }
Rect Card() { return Rect::Around(ScreenSize() / 2, kCardSize); }

void DrawPlate(Canvas& canvas, const Rect& area, float radius, Color color) {
  canvas.FillRoundedRect(area.Grown(kOutline), radius + kOutline, {}, {kPlum});
  canvas.FillRoundedRect(area, radius, {}, {color});
}

void DrawCentred(Canvas& canvas, std::string_view text, Vec2 centre, float size, Color color) {
  constexpr float kHalfCapitalHeight = 0.39f;  // In ems.
  const engine::TextStyle style{.size = size, .color = color};
  const float width = Singleton<engine::Fonts>().Width(text, style);
  canvas.DrawText(text, centre + Vec2{-width / 2, size * kHalfCapitalHeight}, style, {}, {});
}

}  // namespace

AdCard::AdCard(float watchSeconds, std::function<void()> onClick)
    : watchSeconds_(watchSeconds),
      shownAt_(engine::Time().unscaledNow),
      onClick_(std::move(onClick)) {
  Singleton<engine::Compositor>().Overlay(engine::OverlayPass::Advert).Add({this, &AdCard::Draw});
  Singleton<engine::Input>().Capture(*this, {.onTouch = {this, &AdCard::OnTouch},
                                             .onKey = {this,
                                                       [this](engine::Key key, bool down) {
                                                         closed_ |= engine::IsBackKey(key) &&
                                                                    down && Closable();
                                                       }},
                                             .area = std::nullopt});
}

Rect AdCard::CloseButton() {
  constexpr float kInset = 12;
  return Rect::Around({Card().Max().x - kInset, Card().y + kInset}, kButtonSize);
}

float AdCard::SecondsLeft() const {
  return watchSeconds_ - static_cast<float>(engine::Time().unscaledNow - shownAt_);
}

void AdCard::OnTouch(const engine::Touch& touch) {
  if (touch.phase != engine::TouchPhase::Ended) return;
  if (CloseButton().Contains(touch.position)) {
    closed_ |= Closable();
  } else if (Card().Contains(touch.position)) {
    onClick_();
  }
}

void AdCard::Draw(Canvas& canvas) const {
  // Without the video's bar the rest moves down, to stay in the middle of the card.
  constexpr float kBarlessDrop = 36;
  const Vec2 centre = Card().Centre() + Vec2{0, watchSeconds_ > 0 ? 0 : kBarlessDrop};
  canvas.FillRect(Rect::Between({}, ScreenSize()), {}, {Color::FromRgb(0x4a3b69, 0.92f)});
  DrawPlate(canvas, Card(), 32, kCream);

  const Rect badge = Rect::Around(centre + Vec2{0, -110}, {132, 76});
  DrawPlate(canvas, badge, 20, kYellow);
  DrawCentred(canvas, "AD", badge.Centre(), 44, kPlum);
  DrawCentred(canvas, "Placeholder", centre + Vec2{0, -2}, 52, kPlum);

  if (watchSeconds_ > 0) {
    DrawCentred(canvas, Closable() ? "Close this to take your reward." : "A video would play here.",
                centre + Vec2{0, 64}, 26, kMuted);
    Rect bar = Rect::Around(centre + Vec2{0, 136}, kBarSize);
    DrawPlate(canvas, bar, bar.height / 2, kSand);
    bar.width =
        engine::Lerp(bar.height, bar.width, engine::Clamp01(1 - SecondsLeft() / watchSeconds_));
    canvas.FillRoundedRect(bar, bar.height / 2, {}, {kGreen});
  } else {
    DrawCentred(canvas, "An advertisement would show here.", centre + Vec2{0, 64}, 26, kMuted);
  }
  DrawCloseButton(canvas);
}

void AdCard::DrawCloseButton(Canvas& canvas) const {
  const Rect button = CloseButton();
  DrawPlate(canvas, button, button.width / 2, Closable() ? kRed : kSand);
  if (!Closable()) {
    const int seconds = static_cast<int>(std::ceil(SecondsLeft()));
    DrawCentred(canvas, std::to_string(seconds), button.Centre(), 38, kPlum);
    return;
  }
  for (const float degrees : {45.0f, -45.0f}) {
    canvas.FillRoundedRect(Rect::Around({}, {48, 11}), 5.5f,
                           Affine::Place(button.Centre(), degrees), {kCream});
  }
}

void DrawAdStrip(Canvas& canvas, Vec2 size) {
  constexpr float kRadius = 10;
  const Rect strip = Rect::Around({ScreenSize().x / 2, ScreenSize().y - size.y / 2}, size);
  // Its lower corners lie below the screen's edge.
  canvas.FillRoundedRect({strip.x, strip.y, strip.width, strip.height + kRadius}, kRadius, {},
                         {kPlum.WithAlpha(0.8f)});
  DrawCentred(canvas, "Ad placeholder", strip.Centre(), 20, kCream);
}

}  // namespace outside
