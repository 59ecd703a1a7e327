/*
 * Checks how the game's tables are loaded, from raw protobuf bytes and from the shipped assets,
 * and what the lookups built on them return. Compressed bytes go through GameConfig::LoadData and
 * the results are read back through getConfig or the config managers, while GameConfig::Init does
 * the same work over later frames. The tables and managers are shared singletons, so a test
 * creates its TestEngine or TestData before it touches them. The JSON map templates and local
 * texts are covered too; they report bad content by throwing rather than by returning false.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/config/cfg_managers.h"
#include "data/config/local_cfg_manager.h"
#include "data/config/template_data.h"
#include "data/links.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "data/running/level_window_models.h"
#include "engine/resources/resources.h"
#include "framework/core/core.h"
#include "tests/support/test_data.h"
#include "varnok/crypto/zip_utils.h"

namespace quib {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using varnok::ZipUtils::Deflate;

TEST(GameConfig, DecodesTheWireFormatDespiteUnknownTagsAndMissingFields) {
  const TestEngine engine;
  // The s suffix keeps the zero bytes inside the float, where a plain literal would end. A key is
  // the field number times 8 plus the wire type: \xd0\x01 is 0x50 + 128 = 208, which is field 26
  // as a varint. The -1 takes ten bytes because protobuf extends a negative int32 to 64 bits.
  const std::string level =
      "\x08\x69"                                          // nId 105
      "\xd0\x01\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"  // CameraType -1
      "\x98\x06\x07"                                      // tag 99
      "\xb5\x02\x00\x00\xc0\x3f"s;                        // HeroPosY 1.5
  // The length is written as a single byte, which is a valid varint only below 128; the level is
  // 23 bytes long. The two params come as separate fields with the same key, 0x30, and not as one
  // packed run.
  const std::string message = "\x32"s + static_cast<char>(level.size()) + level +
                              "\x58\x01"                    // the unused tag 11
                              "\x0a\x04\x12\x02\x10\x05"    // a pool entry with only cnt
                              "\x72\x04\x30\x01\x30\x1e"    // params 1 and 30
                              "\x3a\x02\x08\x33\x3a\x00"s;  // sound 51, and one without an id
  ASSERT_TRUE(GameConfig::LoadData(Deflate(message)));

  const GameConfigAll& all = GameConfig::getConfig();
  const GameConfigLevel& row = all.levels.at(0);
  EXPECT_EQ(std::tuple(row.nId, row.CameraType, row.HeroPosY), std::tuple(105, -1, 1.5f));
  EXPECT_TRUE(row.sLevelName.empty() && row.rewards.empty() && !all.constants);
  const GameConfigPoolItem& entry = all.rewardPools.at(0).poolItems.at(0);
  EXPECT_EQ(entry.cnt, 5);
  // An absent weight can still be told from a written 0: the field itself is unset, and only the
  // getter turns that into 0.
  EXPECT_TRUE(!entry.weight && entry.GetWeight() == 0);
  EXPECT_THAT(all.userItems.at(0).params, ElementsAre(1, 30));
  EXPECT_EQ(all.sounds.at(0).SoundID, GameConfigSound::SOUNDID::BOSS1_SKILL3);
  EXPECT_EQ(static_cast<int>(all.sounds.at(1).SoundID), 0);

  // The damage is of three kinds: bytes that are not compressed, a stream cut off after 20 bytes,
  // and an intact stream whose message announces 127 bytes for field 6 and then ends. The s suffix
  // gives all three entries the type std::string, which the braced list needs.
  for (const std::string& damaged :
       {"junk"s, Deflate(message).substr(0, 20), Deflate("\x32\x7f")}) {
    EXPECT_FALSE(GameConfig::LoadData(damaged));
    // A failed load must not replace the tables, because references such as all point into them.
    EXPECT_EQ(&GameConfig::getConfig(), &all);
  }
}

// The order matters to the callbacks: the tutorials already find the player's first items, and the
// completion callback already finds the achievements.
TEST(GameConfig, StartsItsUsersBeforeItCompletes) {
  TestEngine engine;
  std::vector<std::string> order;
  DataLinks::Get().initTutorials = {&engine, [&] {
                                      EXPECT_GT(CharModel::inst().GetItemCnt(ItemType::VITALITY),
                                                0);
                                      order.emplace_back("tutorials");
                                    }};
  GameConfig::Init({&engine, [&] {
                      EXPECT_FALSE(AchievementManager::achievementDic().empty());
                      order.emplace_back("complete");
                    }});
  // Init returns before anything is loaded; the frames run next do the work.
  EXPECT_FALSE(GameConfig::IsLoaded());
  engine.Run(0.2f);
  EXPECT_THAT(order, ElementsAre("tutorials", "complete"));
}

// A start that fails must neither reach its completion callback nor rewrite what the player has
// saved. An empty message decompresses without error but still counts as damaged, so a table
// without any rows cannot pass for a real one.
TEST(GameConfig, DamagedTablesEndTheStartAndLeaveThePlayersFilesAlone) {
  const std::pair<Asset<TextAsset>, std::string> cases[] = {
      {std::make_shared<TextAsset>("junk"), "damaged"},
      {std::make_shared<TextAsset>(Deflate("")), "damaged"},
      {nullptr, "missing"},
  };
  for (const auto& [resource, state] : cases) {
    TestData game;
    game.Restart();
    // The qualified call restarts only the engine and skips the set-up in TestData::Restart. The
    // steps below do that set-up by hand, so that the broken asset is in place before Init asks
    // for it.
    game.TestEngine::Restart();
    const std::string files =
        game.ReadPlayerFile("prefsData.txt") + game.ReadPlayerFile("LevelManager");

    Singleton<Resources>().Provide<TextAsset>("Data/GameConfig", resource);
    ConnectDataToFramework();
    PrefsManager::inst().Initialize(false);
    Core::inst();
    GameConfig::Init([] { ADD_FAILURE() << "the start went on"; });
    game.Run(0.2f);
    EXPECT_EQ(game->AbortReason(), "The game's tables (Data/GameConfig) are " + state + ".");
    // Quitting and restarting before the comparison gives a save made on the way out the chance to
    // show up in the files.
    game->Quit();
    game.TestEngine::Restart();
    EXPECT_EQ(game.ReadPlayerFile("prefsData.txt") + game.ReadPlayerFile("LevelManager"), files);
  }
}

TEST(GameConfig, LooksUpRowsInTableOrder) {
  const TestData game(R"(
      levels { nId: 2 } levels { nId: 1 } levels { nId: 101 } levels { nId: 112 }
      bullets { uId: 1 prefab: "first" } bullets { uId: 1 prefab: "second" }
      reviveCosts { nId: 3 nValue: 20 } reviveCosts { nId: 1 nValue: 5 }
      bets { nId: 1 } bets { nId: 1 } pushRewards { nId: -1 })");
  // With a repeated id the first row wins. A missing row gives a null pointer, or an empty string
  // where the lookup returns text.
  EXPECT_EQ(GameConfig::getBullet(1)->prefab, "first");
  EXPECT_EQ(GameConfig::getBullet(2), nullptr);
  EXPECT_EQ(GameConfig::GetWorldResPath(9), "");

  const LevelCfgManager& levels = LevelCfgManager::inst();
  // World 0 holds the ids below 100, listed as the table has them and not sorted. Both of its
  // levels have a successor, while 112, the last row of the table, has none.
  EXPECT_THAT(levels.GetLevelsList(0), ElementsAre(2, 1));
  EXPECT_TRUE(levels.HasNextLevel(0, 1) && levels.HasNextLevel(0, 2));
  EXPECT_FALSE(levels.HasNextLevel(1, 12));
  // This form counts worlds from 1 and pads the level to two digits, so 101 is world 1, level 1
  // and reads 2-01. GetLevelIdStr below keeps the world as stored: 112 / 100 = 1 and 112 % 100 =
  // 12. An unknown id gives 1-00 instead of an error.
  EXPECT_EQ(levels.GetWorldAndLevelStr(101), "2-01");
  EXPECT_EQ(levels.GetWorldAndLevelStr(999), "1-00");
  EXPECT_EQ(levels.GetLevelIdStr(112), "1-12");

  EXPECT_EQ(ReviveModel::inst().GetReviveCost(3), 20);
  EXPECT_EQ(ReviveModel::inst().GetReviveCost(9), 5) << "the last row, not the dearest";
  // These managers check their rows when inst() first builds them, so a repeated or negative nId
  // shows up as an exception there.
  EXPECT_THROW(BetCfgManager::inst(), std::invalid_argument);
  EXPECT_THROW(PushRewardCfgManager::inst(), std::invalid_argument);
}

TEST(ShippedTables, HoldWhatTheWindowsRelyOn) {
  const TestData game;
  const GameConfigAll& all = GameConfig::getConfig();
  // Collects the item types that windows may display, including the substitutes in
  // itemTypeAfterMax, so that one loop can check that each has a user item row.
  std::vector<int> shown;

  int firstWeekPieces = 0;
  for (int day = 0; day < 7; ++day) {
    const GameConfigDailyReward* reward = DailyRewardCfgManager::inst().GetConfig(day);
    ASSERT_TRUE(reward) << day;
    if (ItemId(reward->itemType) == ItemType::HERO_PIECE_1) firstWeekPieces += reward->count;
    shown.insert(shown.end(), {reward->itemType, reward->itemTypeAfterMax});
  }
  // The pieces given over the first seven days must add up to exactly what hero 1 needs.
  EXPECT_EQ(firstWeekPieces, HeroCfgManager::inst().GetHeroConfig(1)->maxPiecesCount);
  for (int slot = 0; slot < 8; ++slot) {
    const GameConfigBet* bet = BetCfgManager::inst().GetConfig(slot);
    ASSERT_TRUE(bet) << slot;
    shown.insert(shown.end(), {bet->itemType, bet->itemTypeAfterMax});
  }
  for (const auto& reward : all.pushRewards) shown.push_back(reward.itemType);
  for (const auto& entry : all.rewardPools.at(0).poolItems) shown.push_back(entry.GetType());
  for (const int type : shown) EXPECT_TRUE(GameConfig::GetUserItem(type)) << "no icon for " << type;

  using enum GameConfigShop::SHOPTYPE;
  // The bare names are shop types because of the using declaration above, so the items have to be
  // qualified. Each shop must offer its item both for a video and for some other payment, hence a
  // count above zero but below the number of goods.
  for (const auto& [shop, item] : {std::pair{GEM, ItemType::GEM},
                                   {VITALITY, ItemType::VITALITY},
                                   {ITEM, ItemType::LIFE},
                                   {ITEM, ItemType::INVINCIBLE},
                                   {ITEM, ItemType::BULLET_BAG},
                                   {ITEM, ItemType::CHECK_POINT}}) {
    const auto goods = GameConfig::GetShopMerchandise(shop, item);
    const auto byVideo = std::ranges::count(goods, all.constants->TYPE_AD_VIDEO,
                                            &GameConfigMerchandise::ConsumeType);
    EXPECT_TRUE(GameConfig::GetShop(shop) && byVideo > 0 && byVideo < std::ssize(goods))
        << EnumName(item);
  }
  for (const Enumerator& kind : Enumerators<AchievementType>()) {
    const auto rows =
        std::ranges::count(all.achievements, kind.value, &GameConfigAchievement::achievementType);
    // The enumerator named none must have no rows, and every other kind at least one.
    EXPECT_EQ(rows > 0, kind.name != "none") << kind.name;
  }
}

TEST(MapTemplates, LoadFromTheShippedResources) {
  const TestEngine engine;
  const auto parsers = TemplateData::_lstInitAction();
  // Parsers and template names are parallel lists: the same index has to mean the same template in
  // both.
  for (std::size_t i = 0; i < parsers.size(); ++i) {
    parsers[i](RequireAsset<TextAsset>(TemplateData::TEMPLATE_DIR +
                                       std::string(TemplateData::_lstTemplateName[i]))
                   ->text);
  }
  EXPECT_EQ(WorldMapTemplateData::inst().GetData(2)->sWorldUICom, "Desert");
  LocalCfgManager::inst().Initialize();
  EXPECT_TRUE(Value::Parse(LocalCfgManager::inst().GetAdDefineCfg()).Find("AD_UNIT_REWARD"));
}

TEST(LocalCfg, AMissingTextEndsTheStart) {
  TestEngine engine;
  Singleton<Resources>().Provide<TextAsset>("cfg/gameDefine", nullptr);
  EXPECT_THROW(LocalCfgManager::inst().Initialize(), MissingObject);
  EXPECT_THAT(engine->AbortReason(), testing::Optional(testing::HasSubstr("cfg/gameDefine")));
}

TEST(MapTemplates, ReadNumbersThroughTheirTextAndKeepTheRowsBeforeAnError) {
  // The id is pasted in unquoted, so a caller can pass a number or a quoted string. The numeric
  // sWorldName checks the opposite direction, a number read as text.
  const auto row = [](const std::string& id) {
    return R"({"nId": )" + id + R"(, "sWorldName": 7, "sWorldDes": "", "sWorldUICom": ""})";
  };
  WorldMapTemplateData table;
  // Text that is not a whole, non-negative number becomes id 0 and does not fail the row.
  for (const auto& [text, id] : {std::pair{"90", 90}, {"\"91\"", 91}, {"90.5", 0}, {"-3", 0}}) {
    table.Init(R"({"data": [)" + row(text) + "]}");
    ASSERT_TRUE(table.GetData(id)) << text;
    EXPECT_EQ(table.GetData(id)->sWorldName, "7");
  }
  // The second row either repeats id 1 or lacks its texts. Row 1 survives the exception, and row
  // 0, left by the -3 above, is gone, so Init drops the old rows before it reads new ones.
  for (const std::string& second : {row("1"), R"({"nId": 2})"s}) {
    EXPECT_THROW(table.Init(R"({"data": [)" + row("1") + "," + second + "]}"), ContentError);
    EXPECT_TRUE(table.GetData(1) && !table.GetData(2) && !table.GetData(0));
  }
}

}  // namespace
}  // namespace quib
