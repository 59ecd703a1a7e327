/*
 * Logs each reported save trouble and keeps only the first of them, which TakeUntold hands out
 * once; later ones are found in the log alone.
 */
#include "framework/save/save_trouble.h"

#include <cerrno>
#include <utility>

#include "engine/core/log.h"
#include "framework/engine_names.h"

namespace quib {

void SaveTroubles::ReportDamaged(std::string file, const std::system_error& error) {
  LogError(file + " is damaged and cannot be set aside, so it is left as it is and not saved: " +
           error.what());
  Report({SaveTrouble::Kind::Damaged, std::move(file), error.code().message()});
}

void SaveTroubles::ReportWrite(std::string file, const std::system_error& error) {
  LogError(file + " cannot be saved: " + error.what());
  const int reason = error.code().value();
  // ENOSPC, for instance, becomes DiskFull, while EACCES becomes Unwritable.
  const bool full = reason == ENOSPC || reason == EDQUOT || reason == EFBIG;
  Report({full ? SaveTrouble::Kind::DiskFull : SaveTrouble::Kind::Unwritable, std::move(file),
          error.code().message()});
}

std::optional<SaveTrouble> SaveTroubles::TakeUntold() {
  // While first_ is empty the test stops there and told_ stays false, so a later trouble can still
  // be told.
  if (!first_ || std::exchange(told_, true)) return std::nullopt;
  return first_;
}

void SaveTroubles::Report(SaveTrouble trouble) {
  if (!first_) first_ = std::move(trouble);
}

}  // namespace quib
