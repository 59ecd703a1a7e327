// What keeps the player's progress from being saved. The player is told of the first such trouble
// of a run, once; every one is logged.
#pragma once

#include <optional>
#include <string>
#include <system_error>

#include "engine/core/engine.h"
#include "framework/engine_names.h"

namespace quib {

struct SaveTrouble {
  enum class Kind { Damaged, DiskFull, Unwritable };

  Kind kind = Kind::Unwritable;
  // The file's name in the data folder.
  std::string file;
  // The system's own words.
  std::string detail;
};

class SaveTroubles {
 public:
  static SaveTroubles& inst() { return Singleton<SaveTroubles>(); }

  // A damaged file that cannot be set aside, and so is left as it is and not written over.
  void ReportDamaged(std::string file, const std::system_error& error);
  // A write that failed; the old file stays whole.
  void ReportWrite(std::string file, const std::system_error& error);

  // The first trouble, once: the next call gives nothing.
  std::optional<SaveTrouble> TakeUntold();

 private:
  void Report(SaveTrouble trouble);

  std::optional<SaveTrouble> first_;
  bool told_ = false;
};

}  // namespace quib
