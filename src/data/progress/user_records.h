// The level progress as the progress file holds it. An absent value reads as 0 or false.
#pragma once

#include <optional>
#include <vector>

namespace quib {

namespace nrbf {
class Graph;
}

struct UserLevelItem {
  std::optional<int> typeId;
  std::optional<bool> isGoted;
};

struct UserLevelInfo {
  std::optional<int> typeId;
  std::vector<UserLevelItem> levelItems;
  std::optional<bool> IsUnlock;
  std::optional<bool> IsCompleted;
  std::optional<int> StarsCnt;
  std::optional<bool> IsGotFirstRw;
  std::optional<bool> IsRewardsBox;
  std::optional<bool> IsSelectLevel;
  std::optional<bool> IsAdUnload;
  std::optional<bool> IsBossEffectShown;
};

struct UserPlayerInfo {
  std::vector<UserLevelInfo> levelInfos;
  std::optional<int> lastSelectWorld;
  std::optional<int> lastSelectLevel;  // only files of earlier builds have it

  // Throws nrbf::FormatError for a graph of another shape.
  static UserPlayerInfo FromGraph(const nrbf::Graph& graph);
  nrbf::Graph ToGraph() const;
};

// The in-memory side of a stored record.
template <typename Info, typename Record>
concept InfoBase = requires(Info& info, const Record& record) {
  info.ReadData(record);
  Record{info.ConvertData()};
};

}  // namespace quib
