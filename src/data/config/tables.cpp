// The only file that sees the generated message classes: they are costly to compile.
#include "data/config/tables.h"

#include <utility>

#include "data/config/table_messages.h"

namespace quib {
namespace {

// Joins protobuf's has_ check and getter into one optional. The argument is evaluated before the
// call, so the getter runs for an absent field too; it then returns a default, which is dropped
// here. A field set to 0 gives an optional holding 0, an absent one gives nullopt.
template <typename T>
std::optional<T> IfPresent(bool isPresent, T value) {
  return isPresent ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Defined below every Read, so that it sees them all.
template <typename Record, typename Message>
std::vector<Record> ReadAll(const google::protobuf::RepeatedPtrField<Message>& messages);

// In each Read the bare type name is the quib record, and the one with a leading :: is the
// generated message. The designated initializers must follow the record's order of declaration,
// and a member left out silently keeps its default. The braces also refuse a narrowing conversion,
// so a schema field wider than its member stops the build unless it is cast.
GameConfigBossText Read(const ::GameConfigBossText& in) {
  return {
      .bossColor = in.bosscolor(),
      .bossOutlineColor = in.bossoutlinecolor(),
  };
}

// The cast carries the number over as it is, so the schema and WORLD must number their values
// alike: 2 becomes DESERT.
GameConfigWorld Read(const ::GameConfigWorld& in) {
  return {
      .nId = in.nid(),
      .World = static_cast<GameConfigWorld::WORLD>(in.world()),
      .sWorldName = in.sworldname(),
      .sWorldDes = in.sworlddes(),
      .uiThemeName = in.uithemename(),
      .isUnLock = in.isunlock(),
      .worldResRootPath = in.worldresrootpath(),
      .heroRunEffect = in.heroruneffect(),
      .bossTexts = ReadAll<GameConfigBossText>(in.bosstexts()),
  };
}

// typeid is a C++ keyword, which is why protobuf's getter ends in an underscore.
GameConfigReward Read(const ::GameConfigReward& in) {
  return {
      .typeId = in.typeid_(),
      .value = in.value(),
  };
}

// The members match GameConfigReward, but the message is a type of its own, so ReadAll needs this
// overload for a chest's contents.
GameConfigRewardsBox Read(const ::GameConfigRewardsBox& in) {
  return {
      .typeId = in.typeid_(),
      .value = in.value(),
  };
}

// nId is copied as written, not worked out from the world and level: level 3 of world 2 has to
// arrive as 203. Zeros pass through as well, since some members give 0 a meaning, such as no chest
// for rewardsBoxId.
GameConfigLevel Read(const ::GameConfigLevel& in) {
  return {
      .nId = in.nid(),
      .nWorldId = in.nworldid(),
      .nWorldLevel = in.nworldlevel(),
      .sLevelName = in.slevelname(),
      .sLevelDes = in.sleveldes(),
      .sLevelPrefabName = in.slevelprefabname(),
      .nLevelTime = in.nleveltime(),
      .unlockLevel = in.unlocklevel(),
      .nLevelBonusLifeCnt = in.nlevelbonuslifecnt(),
      .nMaxBulletGetCnt = in.nmaxbulletgetcnt(),
      .nBulletId = in.nbulletid(),
      .nBulletCnt = in.nbulletcnt(),
      .rewards = ReadAll<GameConfigReward>(in.rewards()),
      .nPlayCost = in.nplaycost(),
      .rewardsBoxId = in.rewardsboxid(),
      .rewardsBoxs = ReadAll<GameConfigRewardsBox>(in.rewardsboxs()),
      .unlockStar = in.unlockstar(),
      .mapColliderPrefabName = in.mapcolliderprefabname(),
      .backgroundPrefabName = in.backgroundprefabname(),
      .monsterPrefabName = in.monsterprefabname(),
      .bodyPrefabName = in.bodyprefabname(),
      .itemPrefabName = in.itemprefabname(),
      .groundPrefabName = in.groundprefabname(),
      .trapPrefabName = in.trapprefabname(),
      .HideCave = in.hidecave(),
      .CameraType = in.cameratype(),
      .CameraColor_r = in.cameracolor_r(),
      .CameraColor_g = in.cameracolor_g(),
      .CameraColor_b = in.cameracolor_b(),
      .weatherPrefabName = in.weatherprefabname(),
      .CameraMaxXAwake = in.cameramaxxawake(),
      .CameraMinXAwake = in.cameraminxawake(),
      .CameraMaxXIn = in.cameramaxxin(),
      .CameraMinXIn = in.cameraminxin(),
      .CameraMaxXOut = in.cameramaxxout(),
      .CameraMinXOut = in.cameraminxout(),
      .HeroPosX = in.heroposx(),
      .HeroPosY = in.heroposy(),
  };
}

// Runs even for tables without constants, because its result is an argument to IfPresent. The
// getters then read protobuf's default instance, and the record is discarded.
GameConfigConstant Read(const ::GameConfigConstant& in) {
  return {
      .TYPE_COIN = in.type_coin(),
      .TYPE_RATTAN = in.type_rattan(),
      .TYPE_BULLET = in.type_bullet(),
      .TYPE_INVINCIBLE = in.type_invincible(),
      .TYPE_TIME = in.type_time(),
      .TYPE_MAGNET = in.type_magnet(),
      .TYPE_LIFE = in.type_life(),
      .TYPE_STAR = in.type_star(),
      .TYPE_PIG = in.type_pig(),
      .TYPE_BIG = in.type_big(),
      .TYPE_GEM = in.type_gem(),
      .TYPE_VITALITY = in.type_vitality(),
      .TYPE_BULLET_BAG = in.type_bullet_bag(),
      .TYPE_AD_VIDEO = in.type_ad_video(),
      .MAX_VITALITY = in.max_vitality(),
      .RECOVER_VITALITY_TIME = in.recover_vitality_time(),
      .RECOVER_VITALITY_NUM = in.recover_vitality_num(),
      .HERO_ATTACK_CD = in.hero_attack_cd(),
      .RATE_COIN_TO_GEM = in.rate_coin_to_gem(),
      .AD_EXTRA_FIRST_REWARD = in.ad_extra_first_reward(),
      .AD_EXTRA_BOX_REWARD = in.ad_extra_box_reward(),
      .AD_BOX_GEM_REWARD = in.ad_box_gem_reward(),
      .LOGIN_REWARD_LEVEL = in.login_reward_level(),
      .GAME_REWARD_LEVEL = in.game_reward_level(),
      .REWARD_POOL_LEVEL_START_ID = in.reward_pool_level_start_id(),
      .REWARD_POOL_LOGIN_ID = in.reward_pool_login_id(),
      .TXT_LB_Version = in.txt_lb_version(),
      .TXT_LB_RES_LACK = in.txt_lb_res_lack(),
      .TXT_LB_COIN_LACK = in.txt_lb_coin_lack(),
      .TXT_LB_Reward_AD_LACK = in.txt_lb_reward_ad_lack(),
      .TXT_LB_Vitality_NAME = in.txt_lb_vitality_name(),
      .TXT_LB_Boosts_NAME = in.txt_lb_boosts_name(),
      .TXT_LB_Gem_NAME = in.txt_lb_gem_name(),
      .TXT_LB_Coin_NAME = in.txt_lb_coin_name(),
      .TXT_LB_Common_Soon = in.txt_lb_common_soon(),
      .TXT_LB_World_Lock = in.txt_lb_world_lock(),
      .TXT_LB_Level_Not_Unlock = in.txt_lb_level_not_unlock(),
      .TXT_LB_Time_Lack = in.txt_lb_time_lack(),
      .TXT_LB_Switch_Language = in.txt_lb_switch_language(),
      .TXT_LB_Switch_Language_Hint = in.txt_lb_switch_language_hint(),
      .TXT_LB_Star_Lack = in.txt_lb_star_lack(),
      .TXT_LB_Yes = in.txt_lb_yes(),
      .TXT_LB_No = in.txt_lb_no(),
      .TXT_LB_Network_Connect_Error = in.txt_lb_network_connect_error(),
      .TXT_LB_COLLECT_STAR_UNLOAD = in.txt_lb_collect_star_unload(),
  };
}

GameConfigInit Read(const ::GameConfigInit& in) {
  return {
      .uId = in.uid(),
      .itemId = in.itemid(),
      .itemValue = in.itemvalue(),
  };
}

// The elements of params need no Read, so an iterator range copies them in order.
GameConfigUserItem Read(const ::GameConfigUserItem& in) {
  return {
      .uId = in.uid(),
      .name = in.name(),
      .desc = in.desc(),
      .bigIcon = in.bigicon(),
      .smallIcon = in.smallicon(),
      .params = {in.params().begin(), in.params().end()},
      .typeName = in.typename_(),
      .titleUrl = in.titleurl(),
  };
}

GameConfigInnerItem Read(const ::GameConfigInnerItem& in) {
  return {
      .uId = in.uid(),
      .prefab = in.prefab(),
  };
}

GameConfigBullet Read(const ::GameConfigBullet& in) {
  return {
      .uId = in.uid(),
      .itemId = in.itemid(),
      .prefab = in.prefab(),
  };
}

GameConfigActor Read(const ::GameConfigActor& in) {
  return {
      .uId = in.uid(),
      .name = static_cast<GameConfigActor::NAME>(in.name()),
      .prefab = in.prefab(),
      .desc = in.desc(),
  };
}

// shopType crosses over by number, so a type added to the schema needs the same number in
// SHOPTYPE.
GameConfigShop Read(const ::GameConfigShop& in) {
  return {
      .nId = in.nid(),
      .shopType = static_cast<GameConfigShop::SHOPTYPE>(in.shoptype()),
      .title = in.title(),
      .titlePrefab = in.titleprefab(),
      .description = in.description(),
  };
}

GameConfigMerchandise Read(const ::GameConfigMerchandise& in) {
  return {
      .typeId = in.typeid_(),
      .shopType = in.shoptype(),
      .icon = in.icon(),
      .ConsumeType = in.consumetype(),
      .ConsumeValue = in.consumevalue(),
      .Discount = in.discount(),
      .GetType = in.gettype(),
      .GetValue = in.getvalue(),
  };
}

// A missing SoundID becomes 0 explicitly, since the plain getter would return the schema's default
// for the enum, which can be another value.
GameConfigSound Read(const ::GameConfigSound& in) {
  return {
      .SoundID = static_cast<GameConfigSound::SOUNDID>(in.has_soundid() ? in.soundid() : 0),
      .resPath = in.respath(),
      .isLoop = in.isloop(),
      .volume = in.volume(),
      .soundType = static_cast<GameConfigSound::SOUNDTYPE>(in.soundtype()),
  };
}

// Keeps an absent field apart from one set to 0. The record's Get methods read both as 0, so an
// item without a weight adds nothing to the sum in getObject and can win only when it is alone in
// its pool.
GameConfigPoolItem Read(const ::GameConfigPoolItem& in) {
  return {
      .type = IfPresent(in.has_type(), in.type()),
      .cnt = IfPresent(in.has_cnt(), in.cnt()),
      .weight = IfPresent(in.has_weight(), in.weight()),
      .icon = IfPresent(in.has_icon(), in.icon()),
  };
}

GameConfigRewardPool Read(const ::GameConfigRewardPool& in) {
  return {
      .id = in.id(),
      .poolItems = ReadAll<GameConfigPoolItem>(in.poolitems()),
  };
}

GameConfigReviveCost Read(const ::GameConfigReviveCost& in) {
  return {
      .nId = in.nid(),
      .nValue = in.nvalue(),
  };
}

GameConfigHeroSelect Read(const ::GameConfigHeroSelect& in) {
  return {
      .nId = in.nid(),
      .maxPiecesCount = in.maxpiecescount(),
      .hp = in.hp(),
      .bulletCount = in.bulletcount(),
      .bulletCountMax = in.bulletcountmax(),
  };
}

// The weight is a float and the record has no GetWeight, so a wheel slot does not satisfy IWeight
// and cannot be drawn through getObject.
GameConfigBet Read(const ::GameConfigBet& in) {
  return {
      .nId = in.nid(),
      .itemType = in.itemtype(),
      .count = in.count(),
      .weight = in.weight(),
      .itemTypeAfterMax = in.itemtypeaftermax(),
  };
}

// Both pairs are copied whatever the player's week; the choice between them is left to the code
// that uses the row.
GameConfigDailyReward Read(const ::GameConfigDailyReward& in) {
  return {
      .nId = in.nid(),
      .itemType = in.itemtype(),
      .count = in.count(),
      .itemTypeAfterMax = in.itemtypeaftermax(),
      .countAfterMax = in.countaftermax(),
  };
}

GameConfigPushReward Read(const ::GameConfigPushReward& in) {
  return {
      .nId = in.nid(),
      .itemType = in.itemtype(),
      .count = in.count(),
      .weight = in.weight(),
      .rewardType = in.rewardtype(),
      .icon = in.icon(),
  };
}

GameConfigAchievement Read(const ::GameConfigAchievement& in) {
  return {
      .nId = in.nid(),
      .title = in.title(),
      .context = in.context(),
      .rewardType = in.rewardtype(),
      .rewardCount = in.rewardcount(),
      .achievementType = in.achievementtype(),
      .maxCount = in.maxcount(),
      .pram0 = in.pram0(),
      .index = in.index(),
  };
}

// trigger and operate stay raw text, so an error in their JSON does not make DecodeTables fail; it
// can show only where they are parsed.
GameConfigStep Read(const ::GameConfigStep& in) {
  return {
      .typeid_ = in.typeid_(),
      .trigger = in.trigger(),
      .operate = in.operate(),
  };
}

GameConfigTutorial Read(const ::GameConfigTutorial& in) {
  return {
      .nId = in.nid(),
      .nPreId = in.npreid(),
      .steps = ReadAll<GameConfigStep>(in.steps()),
  };
}

// The message type picks the Read overload, while the template argument only names the record. A
// new table therefore needs a record, a Read above the body of ReadAll, and a line here at the
// place its member has in GameConfigAll.
GameConfigAll Read(const ::GameConfigAll& in) {
  return {
      .rewardPools = ReadAll<GameConfigRewardPool>(in.rewardpools()),
      .inits = ReadAll<GameConfigInit>(in.inits()),
      .constants = IfPresent(in.has_constants(), Read(in.constants())),
      .actors = ReadAll<GameConfigActor>(in.actors()),
      .worlds = ReadAll<GameConfigWorld>(in.worlds()),
      .levels = ReadAll<GameConfigLevel>(in.levels()),
      .sounds = ReadAll<GameConfigSound>(in.sounds()),
      .tutorials = ReadAll<GameConfigTutorial>(in.tutorials()),
      .innerItems = ReadAll<GameConfigInnerItem>(in.inneritems()),
      .bullets = ReadAll<GameConfigBullet>(in.bullets()),
      .reviveCosts = ReadAll<GameConfigReviveCost>(in.revivecosts()),
      .merchandises = ReadAll<GameConfigMerchandise>(in.merchandises()),
      .userItems = ReadAll<GameConfigUserItem>(in.useritems()),
      .shops = ReadAll<GameConfigShop>(in.shops()),
      .heroSelects = ReadAll<GameConfigHeroSelect>(in.heroselects()),
      .bets = ReadAll<GameConfigBet>(in.bets()),
      .dailyRewards = ReadAll<GameConfigDailyReward>(in.dailyrewards()),
      .pushRewards = ReadAll<GameConfigPushReward>(in.pushrewards()),
      .achievements = ReadAll<GameConfigAchievement>(in.achievements()),
  };
}

// The call to Read is resolved among the overloads declared above this point. The messages live in
// the global namespace, so argument-dependent lookup would not find a Read declared later inside
// quib.
template <typename Record, typename Message>
std::vector<Record> ReadAll(const google::protobuf::RepeatedPtrField<Message>& messages) {
  std::vector<Record> records;
  records.reserve(messages.size());
  for (const Message& message : messages) records.push_back(Read(message));
  return records;
}

}  // namespace

// Parses into a generated message that lives only for this call, then copies it into records, so
// the input need not outlive the result.
std::optional<GameConfigAll> DecodeTables(std::string_view message) {
  ::GameConfigAll all;
  // ParseFromArray takes its length as an int. The range check comes first, so a view too long for
  // one is turned down before the cast could change its length.
  if (!std::in_range<int>(message.size()) ||
      !all.ParseFromArray(message.data(), static_cast<int>(message.size()))) {
    return std::nullopt;
  }
  return Read(all);
}

}  // namespace quib
