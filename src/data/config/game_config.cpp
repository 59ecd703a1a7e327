/*
 * Holds the game's tables and finds rows in them. Init loads the resource, LoadData unpacks it and
 * SetConfig appends the result to Loads, whose last entry getConfig returns. The lookups scan that
 * entry and return pointers into it, so they need a finished load but no cleanup by the caller.
 */
#include "data/config/game_config.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "data/lang/lang_proxy.h"
#include "data/links.h"
#include "data/player/achievement_manager.h"
#include "data/player/char_model.h"
#include "framework/res/res.h"
#include "varnok/crypto/zip_utils.h"

namespace quib::GameConfig {
namespace {

constexpr char kResource[] = "Data/GameConfig";

// The last is in force. Earlier ones stay, because their records may still be pointed at.
struct Loads {
  // A deque, because adding at its end leaves existing elements in place; a vector could move them
  // and break the references that getConfig has handed out.
  std::deque<GameConfigAll> tables;
};

// Takes the first match in table order. The key is cast to the column's own type, so an int can
// also search an enum column: GetActor(2) looks for NAME::SNAKE. The result points into `rows`,
// which must therefore outlive it.
template <typename Record, typename Key>
const Record* FirstRow(const std::vector<Record>& rows, Key Record::* field, int key) {
  const auto found = std::ranges::find(rows, static_cast<Key>(key), field);
  return found == rows.end() ? nullptr : &*found;
}

void OnResourceLoaded(const Asset<TextAsset>& resource, const Action& complete) {
  if (resource) LoadData(resource->text);
  // Tests the tables in force, not the outcome of LoadData: if damaged bytes arrive after a good
  // load, the earlier tables pass and the game goes on with them.
  if (!IsLoaded() || !getConfig().constants) {
    Engine::Current().Abort(std::string("The game's tables (") + kResource + ") are " +
                            (resource ? "damaged." : "missing."));
    return;
  }
  // Must precede `complete`, whose code may count on the inventory, texts and tutorials being set
  // up.
  InitOthers();
  complete();
}

}  // namespace

void Init(Action complete) {
  // The callback owns `complete`, since Init may have returned by the time the resource arrives.
  const Delegate<Asset<TextAsset>> loaded =
      Unowned([complete = std::move(complete)](const Asset<TextAsset>& resource) {
        OnResourceLoaded(resource, complete);
      });
  Res::GetSingleton().LoadAsync<TextAsset>(kResource, loaded, Res::GROUP_COMMON);
}

bool LoadData(std::string_view resource) {
  const std::optional<std::string> message = varnok::ZipUtils::Inflate(resource);
  std::optional<GameConfigAll> tables = message ? DecodeTables(*message) : std::nullopt;
  if (!tables) return false;
  SetConfig(std::move(*tables));
  return true;
}

void SetConfig(GameConfigAll tables) { Singleton<Loads>().tables.push_back(std::move(tables)); }

void InitOthers() {
  CharModel::inst().InitConfigItem(getConfig().inits);
  // The result is unused; the call is there to have the instance created now that the tables are
  // in force.
  LangProxy::inst();
  DataLinks::Get().initTutorials();
  AchievementManager::Init();
}

bool IsLoaded() { return !Singleton<Loads>().tables.empty(); }

const GameConfigAll& getConfig() {
  // Calling back() on an empty deque is undefined, so the missing load is turned into an exception
  // first.
  if (!IsLoaded()) throw MissingObject("GameConfigAll");
  return Singleton<Loads>().tables.back();
}

const GameConfigInnerItem* getInnerItem(ItemId typeId) {
  return FirstRow(getConfig().innerItems, &GameConfigInnerItem::uId, typeId.value);
}

const GameConfigBullet* getBullet(int typeId) {
  return FirstRow(getConfig().bullets, &GameConfigBullet::uId, typeId);
}

const GameConfigActor* GetActor(int typeId) {
  // Searches the `name` column, not uId as the bullet and item lookups do.
  return FirstRow(getConfig().actors, &GameConfigActor::name, typeId);
}

const GameConfigUserItem* GetUserItem(ItemId typeId) {
  return FirstRow(getConfig().userItems, &GameConfigUserItem::uId, typeId.value);
}

const GameConfigShop* GetShop(GameConfigShop::SHOPTYPE shopType) {
  return FirstRow(getConfig().shops, &GameConfigShop::shopType, static_cast<int>(shopType));
}

std::string GetWorldResPath(int worldId) {
  const GameConfigWorld* world = FirstRow(getConfig().worlds, &GameConfigWorld::World, worldId);
  return world ? world->worldResRootPath : "";
}

std::vector<const GameConfigMerchandise*> GetShopMerchandise(GameConfigShop::SHOPTYPE shopType) {
  std::vector<const GameConfigMerchandise*> goods;
  for (const GameConfigMerchandise& row : getConfig().merchandises) {
    if (row.shopType == static_cast<int>(shopType)) goods.push_back(&row);
  }
  return goods;
}

std::vector<const GameConfigMerchandise*> GetShopMerchandise(GameConfigShop::SHOPTYPE shopType,
                                                             ItemId itemType) {
  std::vector<const GameConfigMerchandise*> goods = GetShopMerchandise(shopType);
  // GetType is a column, the item type that the goods give, and not a function. What they cost is
  // in ConsumeType.
  std::erase_if(goods, [&](const auto* row) { return row->GetType != itemType.value; });
  return goods;
}

}  // namespace quib::GameConfig

namespace quib::GameDefine {

const GameConfigConstant& CONFIG_CONSTANT() {
  const std::optional<GameConfigConstant>& constants = GameConfig::getConfig().constants;
  // OnResourceLoaded already aborts on tables without constants, so after Init has completed this
  // can only throw if SetConfig has since put in tables that lack them.
  if (!constants) throw MissingObject("GameConfigConstant");
  return *constants;
}

}  // namespace quib::GameDefine
