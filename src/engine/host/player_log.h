#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

// Writes the log stream to "player.log" in the data folder: Singleton<PlayerLog>(). The log of the
// run before, or the older half of a very long one, is kept as "player.old.log".
class PlayerLog : public Tracked {
 public:
  PlayerLog();

 private:
  void StartFile();
  void Write(LogLevel level, std::string_view text);

  std::ofstream file_;
  size_t written_ = 0;
};

}  // namespace engine
