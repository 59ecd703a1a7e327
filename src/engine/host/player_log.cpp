/*
 * Copies each line of the log stream to a file, stamped with the local time. The file is opened
 * before the listener is added, and Write starts a new one once the current one has grown too
 * long.
 */
#include "engine/host/player_log.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace engine {
namespace {

// 4 << 20 is 4194304 bytes. Write checks before adding a line, so a file can pass this by its last
// line.
constexpr size_t kLongestFile = 4 << 20;

}  // namespace

PlayerLog::PlayerLog() {
  StartFile();
  Singleton<LogStream>().onLine.Add({this, &PlayerLog::Write});
}

void PlayerLog::StartFile() {
  const std::string path = DataPath("player.log");
  std::error_code missing;
  if (const auto type = std::filesystem::status(path, missing).type();
      type != std::filesystem::file_type::regular &&
      type != std::filesystem::file_type::not_found) {
    // Such as a FIFO, which would hold up the first line for ever.
    try {
      SetAsideDamaged(path);
    } catch (const std::system_error&) {
    }
  }
  // This must come before the file is opened, which would empty it. The rename replaces an older
  // "player.old.log".
  std::rename(path.c_str(), DataPath("player.old.log").c_str());
  file_ = std::ofstream(path);
  written_ = 0;
}

void PlayerLog::Write(LogLevel level, std::string_view text) {
  if (written_ > kLongestFile) StartFile();
  const DateTime now = DateTime::FromSeconds(WallClock().LocalSeconds());
  const std::string line = fmt::format("{:02}:{:02}:{:02} {}: {}\n", now.hour, now.minute,
                                       now.second, EnumName(level), text);
  // Flushing each line hands it to the system, so it outlasts a crash of the process.
  file_ << line << std::flush;
  written_ += line.size();
}

}  // namespace engine
