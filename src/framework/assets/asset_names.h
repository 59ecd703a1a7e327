// The object templates that code asks for by name. AssetCache inherits these constants.
#pragma once

namespace quib {

// Holds constants only, so inheriting it adds no data and lets callers write
// AssetCache::PREFAB_EFF_BLOCK. A template's text is both the name that Res loads and the key in
// AssetCache's map, so a mistyped one still compiles and shows only at run time, as a null
// template.
struct AssetNames {
  static constexpr char PREFAB_EFF_FIRSTREWARD[] = "Effect_burstOutLight";
  // Differs from the text above by the final 1 alone, yet the two are cached as separate
  // templates.
  static constexpr char PREFAB_EFF_FIRSTREWARD_BG[] = "Effect_burstOutLight1";
  static constexpr char PREFAB_EFF_GAME_WIN_LIGHT[] = "Effect_UI_successLight";
  static constexpr char PREFAB_EFF_GAME_WIN_STAR1[] = "Effect_UI_successStar1";
  static constexpr char PREFAB_EFF_GAME_WIN_STAR2[] = "Effect_UI_successStar2";
  static constexpr char PREFAB_EFF_GAME_WIN_STAR3[] = "Effect_UI_successStar3";
  static constexpr char PREFAB_EFF_SHOP_TITLE_GEM[] = "Effect_UI_starLight_shopGem";
  // The text ends in shopBoosts, unlike the constant; only the text counts when loading.
  static constexpr char PREFAB_EFF_SHOP_TITLE_ITEM[] = "Effect_UI_starLight_shopBoosts";
  static constexpr char PREFAB_EFF_SHOP_TITLE_VITALITY[] = "Effect_UI_starLight_shopVitality";
  static constexpr char PREFAB_EFF_SHOP_TITLE_LEFT[] = "Effect_UI_starLight_shopLeft";
  static constexpr char PREFAB_EFF_SHOP_TITLE_RIGHT[] = "Effect_UI_starLight_shopRight";
  static constexpr char PREFAB_EFF_LOGO_GRASS_1[] = "ui_grass1";
  static constexpr char PREFAB_EFF_LOGO_GRASS_2[] = "ui_grass2";
  static constexpr char PREFAB_EFF_LOGO_GRASS_3[] = "ui_grass3";
  static constexpr char PREFAB_EFF_LOGO_MONSTER[] = "ui_monster";
  static constexpr char PREFAB_EFF_CHEST_OPEN[] = "Effect_chest_open";
  static constexpr char PREFAB_EFF_LEVELPOINT[] = "Effect_guanqiakaiqi";
  static constexpr char PREFAB_EFF_LEVEL_WIN_YANHUA[] = "fx_yanhua_001";
  static constexpr char PREFAB_EFF_HERO_RUNFOG_GreenField[] = "Effect_paobuyanwuGreenField";
  static constexpr char PREFAB_EFF_HERO_RUNFOG_Sand[] = "Effect_paobuyanwuSand";
  static constexpr char PREFAB_EFF_HERO_RUNFOG_Snow[] = "Effect_paobuyanwuSnow";
  static constexpr char PREFAB_EFF_HERO_JUMPFOG[] = "fx_erduantiao_001";
  static constexpr char PREFAB_EFF_HERO_USE_BULLET_BAG[] = "fx_huodezidan";
  static constexpr char PREFAB_EFF_HERO_LANDFOG[] = "Effect_HeroLanding";
  // Not on AssetCache's start-up list, so Preload does not bring it in: it has to be cached by
  // another call before InstantiatePrefab can give an instance.
  static constexpr char PREFAB_EFF_HERO_SPRING_JUMP[] = "fx_hero_spring_effect";
  static constexpr char PREFAB_EFF_HERO_ITEM_INVINCIBLE[] = "Effect_durex";
  static constexpr char PREFAB_EFF_HERO_ITEM_LIFE[] = "fx_jiaxuetexiao_001";
  static constexpr char PREFAB_EFF_KILLMONSTER[] = "Effect_jibaiguaiwu";
  static constexpr char PREFAB_EFF_KILLMONSTER2[] = "Effect_enemyDown";
  static constexpr char PREFAB_EFF_SKULLFIRE[] = "Effect_kulouhuo";
  static constexpr char PREFAB_EFF_CANNONBALLFIRE[] = "Effect_paodanjizhong";
  static constexpr char PREFAB_EFF_BLOCK[] = "Effect_block";
  // The names under Actors/ are not on the start-up list either. The folder is part of the key, so
  // "Snake" alone would not find this entry.
  static constexpr char PREFAB_ACTOR_SNAKE[] = "Actors/Snake";
  static constexpr char PREFAB_ACTOR_BLUESNAIL[] = "Actors/BlueSnail";
  static constexpr char PREFAB_ACTOR_GREENSNAIL[] = "Actors/GreenSnail";
  static constexpr char PREFAB_ACTOR_FLYSNAIL[] = "Actors/FlySnail";
  static constexpr char PREFAB_ACTOR_SKULL[] = "Actors/Skull";
  // A path prefix, not a template. CreateWorldPrefab puts the resource path straight behind it, so
  // the final slash has to stay.
  static constexpr char WORLD_COMMON_PATH[] = "Worlds/Common/";
  static constexpr char PREFAB_ACTOR_HERO_HOME[] = "Common/Hero_HomeWindow";
  static constexpr char PREFAB_ACTOR_YEZHU_HOME[] = "Common/Yezhu_HomeWindow";
};

}  // namespace quib
