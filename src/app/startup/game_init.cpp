// The game's root object: it opens the player's data, and looks after it whenever the application
// pauses, resumes or quits.

#include "app/window_table.h"
#include "data/config/game_config.h"
#include "data/config/local_cfg_manager.h"
#include "data/lang/lang_proxy.h"
#include "data/player/date_manager.h"
#include "data/progress/level_manager.h"
#include "engine/scene/fields.h"
#include "engine/widgets/stage.h"
#include "framework/audio/sound_tool.h"
#include "framework/defs/analytics_place.h"
#include "framework/defs/game_define.h"
#include "framework/messages/message.h"
#include "framework/res/res.h"
#include "framework/save/prefs_manager.h"
#include "framework/save/save_trouble.h"
#include "framework/window/text_tool.h"
#include "framework/window/ui_tool.h"
#include "framework/window/win_tool.h"
#include "services/ads/ad_tool.h"
#include "services/remote_switches.h"

namespace quib {

// OnCreate sets up what needs no player data, OnFirstFrame opens that data, and the later
// callbacks save it and greet a returning player.
class GameInit final : public Component {
 public:
  void OnCreate() override {
    // A second instance switches itself off and returns before it can register the windows again.
    if (!BecomeOnlyInstance(*this)) {
      SetEnabled(false);
      return;
    }
    time_ = WallClock().Now();
    Engine::Current().targetFrameRate = GameDefine::FrameRateDic(GameDefine::FrameRate::High);
    Res::GetSingleton();
    WinTool::RegisterWindows();
    Singleton<Stage>().SetTagParser(std::make_unique<MyUBBParser>());
    UITool::LoadUIPackage("Preload", false);
  }

  void OnFirstFrame() override {
    // The preferences are opened first and the levels and sounds last, from the callback that
    // GameConfig::Init is given. The advertisement settings come from LocalCfgManager, so they are
    // set after it is initialized.
    PrefsManager::inst().Initialize(false);
    DateManager::inst().Initialize();
    LocalCfgManager::inst().Initialize();
    GameDefine::SetAdConfig(LocalCfgManager::inst().GetAdDefineCfg());
    GameConfig::Init([] {
      LevelManager::inst().Init();
      SoundTool::inst().Init();
    });
  }

  void OnApplicationPause(bool paused) override {
    // Saves on resuming as well as on pausing.
    Guarded(Save);
    const bool adShowing = AdTool::inst().IsShowing();
    if (paused) {
      // A pause under an advertisement leaves time_ alone and clears the flag, so the return from
      // it is not greeted. A pause without one at 1000 s and a return at 1090 s calls
      // WelcomeBack(90).
      isStandardPause_ = !adShowing;
      if (isStandardPause_) time_ = WallClock().Now();
    } else if (isStandardPause_ && !adShowing) {
      WelcomeBack(WallClock().Now() - time_);
    }
  }

  void OnApplicationQuit() override { Save(); }

 private:
  // Once the home screen or the map is up, the player is told why progress cannot be saved.
  void OnFrame() override {
    // Checked before the trouble is taken, so one met during start-up waits until a window can
    // show it. At most one is taken in a frame.
    if (!WinTool::IsShowing(WindowId::HOME) && !WinTool::IsShowing(WindowId::LOBBY)) return;
    if (const std::optional<SaveTrouble> trouble = SaveTroubles::inst().TakeUntold()) {
      TellSaveTrouble(*trouble);
    }
  }

  static void TellSaveTrouble(const SaveTrouble& trouble) {
    const LangProxy& texts = LangProxy::inst();
    // Kinds other than Damaged and DiskFull get the text for an unwritable file.
    const char* why = trouble.kind == SaveTrouble::Kind::Damaged    ? "LB_Save_Trouble_Damaged"
                      : trouble.kind == SaveTrouble::Kind::DiskFull ? "LB_Save_Trouble_Disk_Full"
                                                                    : "LB_Save_Trouble_Unwritable";
    const std::string text = texts.getText(
        "LB_Save_Trouble",
        {{"why", texts.getText(why)}, {"file", trouble.file}, {"detail", trouble.detail}});
    WinTool::ShowDialog(text, GameDefine::DialogType::Yes, "LB_Save_Trouble_OK", {});
  }

  // A pause or quit can come before OnFirstFrame has opened the preferences; there is nothing to
  // save then.
  static void Save() {
    if (PrefsManager::inst().hasInit()) PrefsManager::inst().ManualySave();
  }

  // The two limits are tested apart, so a long absence can both show an advertisement and send
  // APP_RESUME; an absence of exactly the limit counts. The request for a native advertisement is
  // made however short the absence.
  static void WelcomeBack(double secondsAway) {
    AdTool::inst().RequestNativeFull(EnumName(AnalyticsPlace::AppResume));
    if (secondsAway >= GameDefine::APP_RESUME_TIME_AD) AdTool::inst().ShowAppresume();
    if (secondsAway >= GameDefine::APP_RESUME_TIME_PAUSE) Message::Send(MsgType::APP_RESUME);
  }

  // The last pause was the player's doing, not an advertisement's; and when it began.
  bool isStandardPause_ = false;
  // In seconds of the wall clock; it holds the time of creation until the first such pause.
  double time_ = 0;
};

REGISTER_COMPONENT(GameInit);

}  // namespace quib
