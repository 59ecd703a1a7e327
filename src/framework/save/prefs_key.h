// The keys of the save file. Players' files hold these texts: never change one.
#pragma once

namespace quib::PrefsKey {

// Inventory and one-time hints.
inline constexpr char CHAR_ITEM[] = "char_item";
// Held as a JSON text that maps int keys to std::uint32_t values. CheckJsonTexts reads it at load,
// and a text that does not parse so makes the whole save file count as damaged.
inline constexpr char CHAR_ITEM_SALE_TIME[] = "char_item_sale_time";
inline constexpr char IS_FREE_REVIVE[] = "is_free_revive";
inline constexpr char GAME_TIME[] = "game_time";
inline constexpr char IS_NOTIFY_VITALITY[] = "is_notify_vitality";
inline constexpr char IS_CHECKED_TUTORIAL[] = "is_checked_tutorial";
inline constexpr char IS_CHECKED_MAP_TUTORIAL[] = "is_checked_map_tutorial";
inline constexpr char IS_SHOWED_STORY[] = "is_showed_story";
inline constexpr char IS_SHOW_AD_DIALOG[] = "is_show_ad_dialog";
inline constexpr char CHAR_RECOVER_SPRITE_TIME[] = "char_recover_sprite_time";
inline constexpr char IS_NOT_FREE_ITEM[] = "is_not_free_item";  // followed by the item type

// The running level.
inline constexpr char NORMAL_CUR_LEVEL[] = "normal_cur_level";
inline constexpr char NORMAL_CUR_LEVEL_DATA[] = "normal_cur_level_data";
inline constexpr char NORMAL_FINISHED_LEVEL[] = "normal_finished_level";

// Rating prompt.
inline constexpr char APP_IS_RATE_UNLOCK[] = "app_is_rate_unlock";
inline constexpr char APP_IS_RATED[] = "app_is_rated";
inline constexpr char APP_LAST_RATE_TIME[] = "app_last_rate_time";
inline constexpr char APP_COMPLETE_LEVELS[] = "app_complete_levels";

// Ads, settings and tutorials.
inline constexpr char APP_IS_AD_UNLOCK[] = "app_is_ad_unlock";
inline constexpr char APP_IS_REWARD_AD_UNLOCK[] = "app_is_reward_ad_unlock";
// Read and written by Quality as an integer, the FrameRate cast to int. A stored number other than
// Medium or High is read as Low.
inline constexpr char FRAME_RATE[] = "frame_rate";
inline constexpr char IS_SEND_DEVICE_INFO[] = "is_send_device_info";
inline constexpr char TUTORIAL_FINISH_IDS[] = "tutorial_finish_ids";

// Daily rewards, the bet wheel and heroes.
inline constexpr char IS_LOGIN_REWARD_KEY[] = "is_login_reward";
inline constexpr char BET_DATE[] = "bet_date";
inline constexpr char BET_COUNT[] = "bet_count";
inline constexpr char BET_INFO[] = "bet_info";
// From here on, camel case and underscores stand side by side. Lookups compare the exact text, so
// a key brought into line with its neighbours would no longer find the stored value.
inline constexpr char DAILY_REWARD_RED_POINT[] = "dailyRewardRedPoint";
inline constexpr char BET_RED_POINT[] = "betRedPoint";
inline constexpr char HERO_SELECT_INDEX[] = "heroSelectIndex";
// The hero number is part of the text and starts at 0, so each hero has a key of its own.
inline constexpr char IS_HERO0_UNLOCK[] = "isHero0Unlock";
inline constexpr char IS_HERO1_UNLOCK[] = "isHero1Unlock";
inline constexpr char IS_HERO2_UNLOCK[] = "isHero2Unlock";
inline constexpr char IS_HERO3_UNLOCK[] = "isHero3Unlock";
inline constexpr char DAILY_REWARD_COUNT[] = "dailyRewardCount";
inline constexpr char BET_COUNT_AFTER_HERO_PIECES[] = "bet_count_after_hero_pieces";

// Notifications and achievements.
inline constexpr char PUSH_REWARD_DATE_DAILY[] = "push_reward_date_daily";
inline constexpr char PUSH_REWARD_DATE_BOSS[] = "push_reward_date_boss";
// The word "quite" belongs to the stored text as well as to the name; altering the text would
// leave the old entry in players' files unread.
inline constexpr char LAST_DATE_QUITE_GAME[] = "last_date_quite_game";
inline constexpr char TODAY_PUSH_TIMES[] = "today_push_times";
inline constexpr char LASTDAY_BOSS_DEATH_COUNT[] = "lastday_boss_death_count";
// Must parse as JSON when it is not empty, in whatever shape: CheckJsonTexts hands it to
// Value::Parse and ignores the result. A text cut short has the save file set aside.
inline constexpr char ACHIEVEMENT_JSON[] = "achievement_json";

// Kept in the engine's preferences, not in the save file.
inline constexpr char AB_TEST_GROUP[] = "ab_test_group";

}  // namespace quib::PrefsKey
