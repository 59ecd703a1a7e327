#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "outside/ad_network.h"
#include "outside/local/ad_card.h"
#include "outside/local/ad_pacing.h"

namespace outside {

// An ad network that sells nothing but the game itself: every load gives one of the game's own
// house ads, and each show takes the next of them. It paces interstitials as the shipped
// AdPacing says. Singleton<HouseAds>().
class HouseAds final : public AdNetwork, public engine::Tracked {
 public:
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kVideoSeconds = 3;

  enum class Outage : std::uint8_t { None, Loading, Display };

  HouseAds();

  // Makes a format fail as a real network's can.
  void SetOutage(AdFormat format, Outage outage) { SlotOf(format).outage = outage; }
  void SetPacing(AdPacing pacing) { pacing_ = std::move(pacing); }
  // The full-screen ad on screen, or null.
  const AdCard* Card() const { return card_.get(); }
  bool IsOnScreen(AdFormat format) const { return SlotOf(format).onScreen; }
  // The banner or rectangle on screen, or null.
  const AdStrip* Strip(AdFormat format) const;

  // There is no account, and little to tell.
  void SetVerbose(bool /*verbose*/) override {}
  void SetUserId(const std::string& /*userId*/) override {}
  void SetAccountKey(const std::string& /*key*/) override {}

  void Start(std::function<void()> onStarted) override { onStarted_ = std::move(onStarted); }
  void Subscribe(AdFormat format, Listener listener) override;
  void Load(AdFormat format, const std::string& unit) override;
  bool IsReady(AdFormat format, const std::string& unit,
               const std::string& placement) const override;
  void Show(AdFormat format, const std::string& unit, const std::string& placement) override;
  void Hide(AdFormat format, const std::string& unit) override;

 private:
  struct Slot {
    Listener listener;
    Outage outage = Outage::None;
    std::optional<std::string> loadedUnit;
    bool onScreen = false;
    std::unique_ptr<AdStrip> strip;  // Of a banner or rectangle on screen.
    int shown = 0;                   // Creatives shown, which picks the next.
  };
  struct Request {
    AdFormat format;
    std::string unit;
    double askedAt = 0;
    std::string placement;  // Of a show.
  };

  Slot& SlotOf(AdFormat format) { return slots_.at(static_cast<std::size_t>(format)); }
  const Slot& SlotOf(AdFormat format) const { return slots_.at(static_cast<std::size_t>(format)); }

  // The pacing holds interstitials back from showing at a placement, for now or for the run.
  bool HeldBack(AdFormat format, const std::string& placement) const;
  bool Capped(AdFormat format, const std::string& placement) const;
  void OnFrame();
  void FinishLoad(const Request& load);
  void OpenCard(const Request& show);
  void CloseCard();
  void DrawStrips(engine::Canvas& canvas) const;
  void Tell(const Request& request, AdEvent::Type type, AdError error = {}) const;

  std::array<Slot, 4> slots_;
  std::function<void()> onStarted_;
  bool started_ = false;
  std::vector<Request> loads_;                   // Oldest first.
  std::vector<std::pair<Request, bool>> shows_;  // With whether an ad was ready for each.
  std::unique_ptr<AdCard> card_;
  Request cardRequest_{};
  AdPacing pacing_ = AdPacing::Shipped();
  double lastFullScreenEnd_;                                 // Or the start.
  std::map<std::string, int, std::less<>> interstitialsAt_;  // By placement.
};

}  // namespace outside
