#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/engine_names.h"
#include "tests/support/test_engine.h"

namespace quib {

// A new player's game, started as far as its data: Core, save file, tables, texts and progress.
//
//   TestData game("levels { nId: 1 nLevelTime: 60 } constants { MAX_VITALITY: 10 }");
class TestData : public TestEngine {
 public:
  // By level id; see sketched_level.h.
  using Sketches = std::map<int, std::string>;

  // `tables` is laid over the game's own, in their text form: a list that it names replaces that
  // list, and constants change one by one. Level rows are completed from their ids and from their
  // sketches or compiled maps. `beforeStart` runs on every new engine before any data is touched.
  explicit TestData(std::string tables = "", std::function<void()> beforeStart = {},
                    Sketches sketches = {});

  // Quits properly and starts again on the same clock and data folder. `whileClosed` may move the
  // clock, change the player's files or set keys of the save file.
  void Restart(const std::function<void()>& whileClosed = {});

  // A file of the data folder; empty when there is none.
  std::string ReadPlayerFile(std::string_view name) const;
  void WritePlayerFile(std::string_view name, std::string_view bytes) const;

  // Since the last start: analytics events as "name key=value ...", and the windows asked for.
  std::vector<std::string> events;
  std::vector<std::string> windows;

 private:
  void Start(const std::function<void()>& whileClosed);

  std::string tables_;
  std::function<void()> beforeStart_;
  Sketches sketches_;
};

// The resource "Data/GameConfig" as TestData describes it. Sketches without any rows in `text` get
// their shipped ones.
std::string OverlaidTables(const std::string& text, const TestData::Sketches& sketches);
// Empties `events`, and adds each analytics event to it as "name key=value ...".
void RecordEvents(Tracked& owner, std::vector<std::string>& events);

}  // namespace quib
