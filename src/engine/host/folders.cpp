#include "engine/host/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/files.h"
#include "engine/host/settings.h"

namespace engine {

namespace fs = std::filesystem;

std::string DefaultDataFolder(std::string_view name) {
  // The convention has a relative path in these variables ignored.
  for (const auto& [variable, below] :
       {std::pair{"XDG_DATA_HOME", ""}, std::pair{"HOME", ".local/share"}}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value == '/') return fs::path(value) / below / name;
  }
  throw std::runtime_error("there is no home folder to keep the player's data in");
}

namespace {

bool MeansReadOnly(int reason) { return reason == EROFS || reason == EACCES || reason == EPERM; }

// Why a file cannot be made in the folder; nothing when one can.
std::error_code ProbeForWriting(const std::string& folder) {
  std::string probe = folder + "/.probeXXXXXX";
  const int file = mkstemp(probe.data());
  if (file < 0) return {errno, std::generic_category()};
  close(file);
  unlink(probe.c_str());
  return {};
}

}  // namespace

void PrepareDataFolder(const std::string& folder) {
  // A write beyond the file-size limit then fails as on a full disk, where the system would
  // otherwise end the process in the middle of it.
  std::signal(SIGXFSZ, SIG_IGN);
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) {
    error = ProbeForWriting(folder);
    // On a full disk, or in a folder that is only read, the game can still be played from what
    // is saved.
    const int reason = error.value();
    if (!error || reason == ENOSPC || reason == EDQUOT || MeansReadOnly(reason)) return;
  }
  throw std::system_error(error, "cannot write to the data folder " + folder);
}

std::optional<std::error_code> ReadOnlyReason(const std::string& folder) {
  const std::error_code error = ProbeForWriting(folder);
  if (MeansReadOnly(error.value())) return error;
  return std::nullopt;
}

DataFolderInUse::DataFolderInUse(std::string folder)
    : std::runtime_error("the data folder " + folder + " is in use by another process"),
      folder_(std::move(folder)) {}

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string path = (fs::path(folder) / kFile).string();
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  file_ = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
  // A lock needs no writing. Where there is none and none can be made, nothing can be written
  // either, so games that share the folder cannot harm it.
  if (file_ < 0 && MeansReadOnly(errno)) {
    file_ = open(path.c_str(), O_RDONLY | kFlags);
    if (file_ < 0 && errno == ENOENT) return;
  }
  if (file_ < 0) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot lock the data folder " + folder);
  }
  while (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int reason = errno;
    close(file_);
    if (reason == EWOULDBLOCK) throw DataFolderInUse(folder);
    throw std::system_error(reason, std::generic_category(),
                            "cannot lock the data folder " + folder);
  }
}

DataFolderLock::~DataFolderLock() {
  if (file_ >= 0) close(file_);
}

std::string BuiltResourceFolder() {
  const fs::path folder = fs::path(ProgramFolder()) / "res";
  if (std::error_code error; !fs::exists(folder / Settings::kFile, error)) {
    throw std::runtime_error("the resource folder " + folder.string() + " is missing");
  }
  return folder;
}

}  // namespace engine
