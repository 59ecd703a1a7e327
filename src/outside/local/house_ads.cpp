/*
 * Acts as an ad network that draws its own ads. Load, and Show for a full-screen ad, only queue a
 * request, which OnFrame answers later through Tell; banners and rectangles come and go at once,
 * without display events. Showing a full-screen ad uses up its load, while a strip's load stays.
 * IsReady weighs the loaded unit against the end of the last full-screen ad and the shows counted
 * per placement, which change as cards open and close.
 */
#include "outside/local/house_ads.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/compositor.h"

namespace outside {
namespace {

using Type = AdEvent::Type;

// In design pixels. The banner stays below every button.
constexpr engine::Vec2 kBannerSize{400, 40};
constexpr engine::Vec2 kRectangleSize{300, 250};

engine::Vec2 StripSize(AdFormat format) {
  return format == AdFormat::Banner ? kBannerSize : kRectangleSize;
}

bool IsFullScreen(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

}  // namespace

HouseAds::HouseAds() : lastFullScreenEnd_(engine::Time().unscaledNow) {
  // Late in the frame, so that a card asked for during it is up before the next touch.
  engine::Engine::Current().Schedule(engine::Phase::Visibility, {this, &HouseAds::OnFrame});
  engine::Singleton<engine::Compositor>()
      .Overlay(engine::OverlayPass::Advert)
      .Add({this, &HouseAds::DrawStrips});
}

void HouseAds::Subscribe(AdFormat format, Listener listener) {
  SlotOf(format).listener = std::move(listener);
}

// Repeated calls are not merged: each request waits out its own delay and gets its own answer.
void HouseAds::Load(AdFormat format, const std::string& unit) {
  loads_.push_back({format, unit, engine::Time().unscaledNow});
}

bool HouseAds::IsReady(AdFormat format, const std::string& unit,
                       const std::string& placement) const {
  // A format holds one loaded unit at a time, so loading another unit makes the first one not
  // ready. A display outage is not seen here; it fails the show later, in OnFrame.
  return SlotOf(format).loadedUnit == unit && !HeldBack(format, placement) &&
         !Capped(format, placement);
}

// An empty placement escapes both the gap and the cap. With a gap of 30 and an ad closed at 100, a
// named placement is held back before 130 and free from 130 on.
bool HouseAds::HeldBack(AdFormat format, const std::string& placement) const {
  return format == AdFormat::Interstitial && !placement.empty() &&
         engine::Time().unscaledNow < lastFullScreenEnd_ + pacing_.gapSeconds;
}

bool HouseAds::Capped(AdFormat format, const std::string& placement) const {
  if (format != AdFormat::Interstitial || placement.empty()) return false;
  const auto cap = pacing_.placementCaps.find(placement);
  if (cap == pacing_.placementCaps.end()) return false;
  const auto shown = interstitialsAt_.find(placement);
  // With a cap of 2, the counts 0 and 1 pass and a count of 2 holds the placement back.
  return (shown == interstitialsAt_.end() ? 0 : shown->second) >= cap->second;
}

void HouseAds::Show(AdFormat format, const std::string& unit, const std::string& placement) {
  const bool ready = IsReady(format, unit, placement);
  if (IsFullScreen(format)) {
    // The ad is claimed here, not when the queue is worked through, so a second Show in the same
    // frame finds nothing loaded. Readiness has to travel with the request, since it cannot be
    // worked out again after this reset.
    if (ready) SlotOf(format).loadedUnit.reset();
    shows_.emplace_back(Request{format, unit, 0, placement}, ready);
  } else if (ready) {
    Slot& slot = SlotOf(format);
    // Showing a strip that is already up keeps its creative and does not move on to the next.
    if (!slot.onScreen) {
      slot.strip = std::make_unique<AdStrip>(StripSize(format), slot.shown++,
                                             engine::Singleton<HouseAdSubjects>().reachOf);
    }
    slot.onScreen = true;
  } else {
    // Asking for a strip that is not loaded takes down the one of that format on screen.
    Hide(format, unit);
  }
}

void HouseAds::Hide(AdFormat format, const std::string& /*unit*/) {
  // A card leaves only when it reports itself closed, in OnFrame.
  if (IsFullScreen(format)) return;
  SlotOf(format).onScreen = false;
  SlotOf(format).strip.reset();
}

const AdStrip* HouseAds::Strip(AdFormat format) const {
  return IsFullScreen(format) ? nullptr : SlotOf(format).strip.get();
}

void HouseAds::OnFrame() {
  // Taken out before the call, so it runs once. Loads that fall due later in this same frame can
  // already succeed, since started_ is set.
  if (const auto onStarted = std::exchange(onStarted_, nullptr)) {
    started_ = true;
    onStarted();
  }
  // Closing comes before the queue, so a show asked for from the Hidden event can open in this
  // same frame.
  if (card_ && card_->Closed()) CloseCard();
  if (card_) card_->Update();

  // The queue is emptied first because a listener may call Show from inside Tell; such a request
  // waits for the next frame.
  for (const auto& [show, ready] : std::exchange(shows_, {})) {
    if (!ready) {
      Tell(show, Type::DisplayFailed, {AdErrorCode::NotLoaded, "No ad is loaded", show.unit});
    } else if (card_ || SlotOf(show.format).outage == Outage::Display) {
      // Only one card can be up. A ready ad that fails here is spent all the same, as Show has
      // already cleared its unit.
      Tell(show, Type::DisplayFailed, {AdErrorCode::Unknown, "The ad cannot show", show.unit});
    } else {
      OpenCard(show);
    }
  }

  // Nothing loads behind a card: the game takes a loaded interstitial for the end of the last one.
  // The pacing holds back shows, not loads: one that has loaded stays loaded through the gap, so
  // that the game, which asks for a load whenever none is loaded, does not ask again and again.
  if (card_) return;
  // Requests that are due are gathered first and answered afterwards, because a listener may call
  // Load, which would add to loads_ while it is being walked.
  std::vector<Request> due;
  std::erase_if(loads_, [&](const Request& load) {
    if (engine::Time().unscaledNow < load.askedAt + kLoadSeconds) return false;
    due.push_back(load);
    return true;
  });
  for (const Request& load : due) FinishLoad(load);
}

void HouseAds::FinishLoad(const Request& load) {
  Slot& slot = SlotOf(load.format);
  // Neither failure clears loadedUnit, so an ad loaded earlier stays ready.
  if (!started_) {
    Tell(load, Type::LoadFailed, {AdErrorCode::NotStarted, "Not started", load.unit});
  } else if (slot.outage == Outage::Loading || load.unit.empty()) {
    Tell(load, Type::LoadFailed, {AdErrorCode::NoAdAvailable, "No ad for this unit", load.unit});
  } else {
    slot.loadedUnit = load.unit;
    Tell(load, Type::Loaded);
  }
}

void HouseAds::OpenCard(const Request& show) {
  // The click callback and CloseCard need the request after the queue that `show` refers into is
  // gone.
  cardRequest_ = show;
  Slot& slot = SlotOf(show.format);
  // Counted when the card opens, so a show that fails does not use up the cap.
  if (show.format == AdFormat::Interstitial) ++interstitialsAt_[show.placement];
  card_ = std::make_unique<AdCard>(show.format == AdFormat::Rewarded ? kVideoSeconds : 0,
                                   slot.shown++, engine::Singleton<HouseAdSubjects>().reachOf,
                                   [this] { Tell(cardRequest_, Type::Clicked); });
  slot.onScreen = true;
  Tell(show, Type::Displayed);
}

// The reward comes with the close, since the game carries on as soon as it hears of one.
void HouseAds::CloseCard() {
  // The card, the gap and the flag are settled before any event goes out, so a listener that asks
  // about them sees the state after the close.
  card_.reset();
  lastFullScreenEnd_ = engine::Time().unscaledNow;
  SlotOf(cardRequest_.format).onScreen = false;
  if (cardRequest_.format == AdFormat::Rewarded) Tell(cardRequest_, Type::Rewarded);
  Tell(cardRequest_, Type::Hidden);
}

void HouseAds::DrawStrips(engine::Canvas& canvas) const {
  for (const AdFormat format : {AdFormat::Rectangle, AdFormat::Banner}) {
    if (const AdStrip* strip = Strip(format)) strip->Draw(canvas);
  }
}

void HouseAds::Tell(const Request& request, Type type, AdError error) const {
  const Listener& listener = SlotOf(request.format).listener;
  // Without a listener the event is dropped, though the state has changed.
  if (!listener) return;
  AdEvent event{type, request.unit, {.network = "House"}, std::move(error)};
  if (type == Type::Rewarded) event.reward = {"reward", 1};
  engine::Guarded([&] { listener(event); });
}

}  // namespace outside
