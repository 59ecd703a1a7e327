#include "engine/host/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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

void PrepareDataFolder(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) {
    std::string probe = folder + "/.probeXXXXXX";
    if (const int file = mkstemp(probe.data()); file >= 0) {
      close(file);
      unlink(probe.c_str());
      return;
    }
    // On a full disk the game can still be played from what is saved.
    if (errno == ENOSPC || errno == EDQUOT) return;
    error.assign(errno, std::generic_category());
  }
  throw std::system_error(error, "cannot write to the data folder " + folder);
}

DataFolderInUse::DataFolderInUse(std::string folder)
    : std::runtime_error("the data folder " + folder + " is in use by another process"),
      folder_(std::move(folder)) {}

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  const std::string path = (fs::path(folder) / kFile).string();
  file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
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
