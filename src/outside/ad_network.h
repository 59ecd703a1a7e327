#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/named_enum.h"

namespace outside {

// Interstitials and rewarded videos take the whole screen and are used up by a show. Banners and
// rectangles sit at the bottom centre and can be shown again and again.
enum class AdFormat : std::uint8_t { Interstitial, Rewarded, Banner, Rectangle };

NAMED_ENUM(AdErrorCode, Unknown, NoAdAvailable, NotStarted, NotLoaded);

struct AdInfo {
  std::string network;  // Who supplied the ad.
};

struct AdError {
  AdErrorCode code = AdErrorCode::Unknown;
  std::string message;
  std::string detail;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

struct AdEvent {
  enum class Type : std::uint8_t {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Rewarded,
    RevenuePaid,
    Hidden,
    Expanded,
    Collapsed,
  };

  Type type = Type::Loaded;
  std::string unit;
  AdInfo info{};
  AdError error{};    // Of the two failures.
  AdReward reward{};  // Of Rewarded.
};

// What the game needs of an ad network. Events arrive on the main thread, never from inside a
// call. Every Load ends in one Loaded or LoadFailed; every Show of a full-screen ad ends in one
// Hidden or DisplayFailed.
class AdNetwork {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdNetwork() = default;

  virtual void SetVerbose(bool verbose) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetAccountKey(const std::string& key) = 0;
  virtual void Start(std::function<void()> onStarted) = 0;

  // One listener a format.
  virtual void Subscribe(AdFormat format, Listener listener) = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  // True for a loaded ad that has not been used up, and that the publisher's pacing lets show now
  // at that placement, the place in the game that asks. Empty asks only whether one is loaded.
  virtual bool IsReady(AdFormat format, const std::string& unit,
                       const std::string& placement) const = 0;
  virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;
  // For banners and rectangles; only the player closes a full-screen ad.
  virtual void Hide(AdFormat format, const std::string& unit) = 0;
};

}  // namespace outside
