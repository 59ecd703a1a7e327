// Loads the tables once and answers lookups. Records never change and last as long as the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/config/keyed_table.h"
#include "data/config/tables.h"
#include "data/item_id.h"
#include "engine/core/delegate.h"

namespace quib::GameConfig {

// Starts loading "Data/GameConfig". When it has arrived: LoadData, InitOthers, then `complete`.
// Without usable tables the run is aborted instead.
void Init(engine::Action complete);
// Inflates and decodes the resource. Damaged bytes give false and keep the tables in force.
bool LoadData(std::string_view resource);
// Puts decoded tables in force.
void SetConfig(GameConfigAll tables);
// Starts what needs the tables: the first inventory, texts, tutorials and achievements.
void InitOthers();

bool IsLoaded();
// Throws MissingObject until the tables are loaded, as do the lookups.
const GameConfigAll& getConfig();

// Each gives the first row that matches, or null.
const GameConfigInnerItem* getInnerItem(ItemId typeId);
const GameConfigBullet* getBullet(int typeId);
const GameConfigActor* GetActor(int typeId);
const GameConfigUserItem* GetUserItem(ItemId typeId);
const GameConfigShop* GetShop(GameConfigShop::SHOPTYPE shopType);

// Empty for a world without a row.
std::string GetWorldResPath(int worldId);
std::vector<const GameConfigMerchandise*> GetShopMerchandise(GameConfigShop::SHOPTYPE shopType);
// Only the goods that give that item type.
std::vector<const GameConfigMerchandise*> GetShopMerchandise(GameConfigShop::SHOPTYPE shopType,
                                                             ItemId itemType);

template <typename Record>
KeyedTable<Record> ConvertList2Dict(const std::vector<Record>& list) {
  return KeyedTable<Record>(list);
}

}  // namespace quib::GameConfig

namespace quib::GameDefine {

// Throws MissingObject when there is no such record.
const GameConfigConstant& CONFIG_CONSTANT();

}  // namespace quib::GameDefine
