// The vocabulary of the analytics events. Reports are built on these texts, misspellings and all.
#pragma once

namespace quib::AnalyticsDefine {

// Event names.
inline constexpr char DEVICE_INFO[] = "Device_Info";
// The constant and its text order their words differently: SWITCH_FRAME_RATE is sent as
// "Frame_Rate_Switch". Look an event up in the reports by its text, not by its constant.
inline constexpr char SWITCH_FRAME_RATE[] = "Frame_Rate_Switch";
inline constexpr char DEFAULT_FRAME_RATE[] = "Frame_Rate_Default";
inline constexpr char AD_REQUEST[] = "AD_Request";
inline constexpr char AD_RESPONSE[] = "AD_Response";
inline constexpr char AD_REQUIRE[] = "AD_Require";
inline constexpr char AD_SHOW[] = "AD_Show";
inline constexpr char AD_CLICK[] = "AD_Click";
inline constexpr char ITEM_PRODUCE[] = "Item_Produce";
inline constexpr char ITEM_CONSUME[] = "Item_Consume";
inline constexpr char LEVEL_START[] = "Level_Start";
inline constexpr char LEVEL_FINISH[] = "Level_Finish";
inline constexpr char LEVEL_PUNISHED[] = "Level_Punished";
inline constexpr char LEVEL_REVIVE[] = "Level_Revive";
inline constexpr char LEVEL_GIVEUP[] = "Level_Giveup";
inline constexpr char LEVEL_RESTART[] = "Level_Restart";
inline constexpr char PAGE_SHOW[] = "Page_Show";
inline constexpr char WORLDMAP_CHOSELEVEL[] = "WorldMap_ChoseLevel";
inline constexpr char BET_BUTTON_CLICKED[] = "Bet_Button_Clicked";
// Case varies between the event names: these are lower case, while "Level_Start" is not. The text
// goes out as written, so keep its case when copying or adding a name.
inline constexpr char HERO1_UNLOCK[] = "hero1_unlock";
inline constexpr char HERO2_UNLOCK[] = "hero2_unlock";
inline constexpr char HERO3_UNLOCK[] = "hero3_unlock";
inline constexpr char ACHIEVEMENT_COMPLATED[] = "achievement_complated";
inline constexpr char NOTIFICATION_RECEIVE[] = "Notification_Receive";
inline constexpr char NOTIFICATION_CLICK[] = "Notification_Click";
inline constexpr char NOTIFICATION_SCHEDULE[] = "Notification_Schedule";
inline constexpr char COLLECT_STAR[] = "collect_star";

// Parameter keys.
inline constexpr char ID[] = "id";
// The same text as RESTART_SOURCE. AnalyticsParams holds one value per key text, so an event that
// is given both constants keeps only the value added last.
inline constexpr char SOURCE[] = "source";
inline constexpr char VOL[] = "vol";
inline constexpr char STORAGE[] = "storage";
inline constexpr char LEVEL[] = "level";
inline constexpr char AD_GROUP[] = "adgroup";
inline constexpr char AD_UNIT[] = "adunit";
inline constexpr char AD_KEY[] = "adkey";
inline constexpr char AD_TYPE[] = "adtype";
inline constexpr char PLATFORM[] = "platform";
// In camel case, so "loadtime" or "load_time" would be a different key to AnalyticsParams.
inline constexpr char AD_LOAD_TIME[] = "loadTime";
inline constexpr char AD_NETWORK[] = "network";
inline constexpr char AD_MSG[] = "msg";
inline constexpr char MAXLV[] = "maxlv";
inline constexpr char LIFE[] = "life";
inline constexpr char COIN[] = "coin";
inline constexpr char STAR[] = "star";
inline constexpr char DIAMOND[] = "diamond";
inline constexpr char BALL[] = "ball";
inline constexpr char VITALITY[] = "vitality";
inline constexpr char EXTRA[] = "extra";
// The _win keys are apart from the plain ones, so one event can carry both coin and coin_win
// without the second replacing the first.
inline constexpr char COIN_WIN[] = "coin_win";
inline constexpr char STAR_WIN[] = "star_win";
inline constexpr char DIAMOND_WIN[] = "diamond_win";
inline constexpr char TYPE[] = "type";
inline constexpr char ENEMY[] = "enemy";
inline constexpr char POSITION_X[] = "position_x";
inline constexpr char POSITION_Y[] = "position_y";
inline constexpr char FATAL[] = "fatal";
inline constexpr char FLAG[] = "flag";
inline constexpr char PAYMENT[] = "payment";
inline constexpr char RESTART_SOURCE[] = "source";
// Begins with a capital, so it is a different key from "page".
inline constexpr char PAGE[] = "Page";
inline constexpr char LEVEL_TIME[] = "level_time";

// Parameter values.
inline constexpr char PUNISHED_FALL[] = "fall";
// The same text as the key ENEMY. AnalyticsParams compares keys only with keys, so the two do not
// clash.
inline constexpr char PUNISHED_ENEMY[] = "enemy";
inline constexpr char PUNISHED_TIME[] = "tiime";
inline constexpr char REVIVE_PAYMENT_COIN[] = "coin";
inline constexpr char REVIVE_PAYMENT_VIDEOADS[] = "videoads";
inline constexpr char RESTART_SOURCE_REVIVE[] = "revive";
inline constexpr char RESTART_SOURCE_PAUSE[] = "pause";

}  // namespace quib::AnalyticsDefine
