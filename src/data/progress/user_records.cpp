/*
 * Turns the level progress into the object graph of the progress file and back. FromGraph walks
 * from the root player object down to its levels and their items. ToGraph builds the same tree
 * from the leaves up, since an object is added with its members already made. The two directions
 * share no table of fields: they agree because the member names in ReadLevel and AddLevel are
 * spelled alike.
 */
#include "data/progress/user_records.h"

#include <utility>

#include "framework/nrbf/graph.h"

namespace quib {
namespace {

using nrbf::NullableBool;
using nrbf::NullableInt;

// These names are stored in the file and asked for again on reading, so changing one cuts off the
// files already written.
constexpr char kPlayerClass[] = "varnok.UserPlayerInfo";
constexpr char kLevelClass[] = "varnok.UserLevelInfo";
constexpr char kItemClass[] = "varnok.UserLevelItem";

// Every class of the format ends in this member, which is always null.
nrbf::Member Extension() { return nrbf::NullReference("extensionObject", "varnok.IExtension"); }

UserLevelInfo ReadLevel(const nrbf::ObjectView& stored) {
  std::vector<UserLevelItem> items;
  for (const nrbf::ObjectView& item : stored.List("_levelItems", kItemClass)) {
    items.push_back({.typeId = item.Int("_typeId"), .isGoted = item.Bool("_isGoted")});
  }
  return {
      .typeId = stored.Int("_typeId"),
      .levelItems = std::move(items),
      .IsUnlock = stored.Bool("_IsUnlock"),
      .IsCompleted = stored.Bool("_IsCompleted"),
      .StarsCnt = stored.Int("_StarsCnt"),
      .IsGotFirstRw = stored.Bool("_IsGotFirstRw"),
      .IsRewardsBox = stored.Bool("_IsRewardsBox"),
      .IsSelectLevel = stored.Bool("_IsSelectLevel"),
      .IsAdUnload = stored.Bool("_IsAdUnload"),
      .IsBossEffectShown = stored.Bool("_IsBossEffectShown"),
  };
}

// Adds the items, then their list, then the level itself to the graph, and returns the value by
// which the caller's own list refers to that level.
nrbf::Value AddLevel(nrbf::Graph& graph, const UserLevelInfo& level) {
  std::vector<nrbf::Value> items;
  items.reserve(level.levelItems.size());
  for (const UserLevelItem& item : level.levelItems) {
    items.push_back(
        graph.AddObject(kItemClass, {NullableInt("_typeId", item.typeId),
                                     NullableBool("_isGoted", item.isGoted), Extension()}));
  }
  // A field added here needs its twin in ReadLevel under the same name, or it is written and never
  // read back.
  return graph.AddObject(kLevelClass,
                         {
                             NullableInt("_typeId", level.typeId),
                             graph.AddList("_levelItems", kItemClass, std::move(items)),
                             NullableBool("_IsUnlock", level.IsUnlock),
                             NullableBool("_IsCompleted", level.IsCompleted),
                             NullableInt("_StarsCnt", level.StarsCnt),
                             NullableBool("_IsGotFirstRw", level.IsGotFirstRw),
                             NullableBool("_IsRewardsBox", level.IsRewardsBox),
                             NullableBool("_IsSelectLevel", level.IsSelectLevel),
                             NullableBool("_IsAdUnload", level.IsAdUnload),
                             NullableBool("_IsBossEffectShown", level.IsBossEffectShown),
                             Extension(),
                         });
}

}  // namespace

// The record is built in a local, so a throw from a level half way through the list gives the
// caller no record rather than a shortened one.
UserPlayerInfo UserPlayerInfo::FromGraph(const nrbf::Graph& graph) {
  const nrbf::ObjectView root = graph.Root(kPlayerClass);
  UserPlayerInfo player;
  for (const nrbf::ObjectView& level : root.List("_levelInfos", kLevelClass)) {
    player.levelInfos.push_back(ReadLevel(level));
  }
  player.lastSelectWorld = root.Int("_lastSelectWorld");
  // LevelManager::ReadData joins this number with the world to a level id.
  // LevelManager::ConvertData leaves it unset, so it is gone once the progress has been loaded and
  // stored again.
  player.lastSelectLevel = root.Int("_lastSelectLevel");
  return player;
}

nrbf::Graph UserPlayerInfo::ToGraph() const {
  nrbf::Graph graph;
  std::vector<nrbf::Value> levels;
  levels.reserve(levelInfos.size());
  for (const UserLevelInfo& level : levelInfos) levels.push_back(AddLevel(graph, level));
  graph.SetRoot(graph.AddObject(kPlayerClass,
                                {
                                    graph.AddList("_levelInfos", kLevelClass, std::move(levels)),
                                    NullableInt("_lastSelectWorld", lastSelectWorld),
                                    NullableInt("_lastSelectLevel", lastSelectLevel),
                                    Extension(),
                                }));
  return graph;
}

}  // namespace quib
