#pragma once

#include <cstdint>

#include "skins/Game/UIReviveFrame.h"
#include "ui/level/pausing_window.h"

namespace quib {

struct MsgWindowsChange;

// Offers a new life for five seconds: for gems, for nothing, or for a video. FAILED follows a
// refusal.
class ReviveWindow : public PausingWindow<UI::Game::UIReviveFrame> {
 public:
  // The pages of the gem button's `ctrlMode`.
  enum class GEMRevivalType : std::uint8_t { GEM, Free };

  ReviveWindow();
  void Dispose() override;

 protected:
  void OnInit() override;

 private:
  static constexpr int kOfferSeconds = 5;

  void RunCountDown(int ticks);
  void HoldCountDown();
  void Tick();
  void OnWindowClosed(const MsgWindowsChange& change);

  void OnGemClick();
  void OnAdClick();
  void Revive(const char* payment);
  void Refuse();

  // The next number that the count-down shows.
  int time_ = kOfferSeconds;
  int reviveCost_ = 0;  // gems
  bool timedOut_ = false;
  GEMRevivalType mode_ = GEMRevivalType::GEM;
  bool isListenerGEMShopClose_ = false;
};

}  // namespace quib
