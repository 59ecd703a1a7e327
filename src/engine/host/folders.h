#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// These throw, with one line that says what is wrong.

// The folder of that name in the user's data home.
std::string DefaultDataFolder(std::string_view name);
// Makes the folder if need be, and sees that files can be made in it, or that it is full or only
// read, which leaves the game to play from what it holds. From then on a write beyond the process's
// file-size limit fails as on a full disk.
void PrepareDataFolder(const std::string& folder);
// Why files cannot be made in the folder when it is only read: mounted read-only, or not the
// user's to write. Nothing when they can, and on a full disk.
std::optional<std::error_code> ReadOnlyReason(const std::string& folder);
// Another process holds the data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  explicit DataFolderInUse(std::string folder);
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

// Keeps any other process that takes one from the same folder for as long as it lasts: an exclusive
// flock on a lock file in it, which the system lets go when the process ends, however it ends. In a
// folder that is only read and has no lock file, it holds nothing.
class DataFolderLock {
 public:
  // Makes the folder if need be. Throws DataFolderInUse, or std::system_error.
  explicit DataFolderLock(const std::string& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

  static constexpr char kFile[] = ".lock";

 private:
  int file_ = -1;
};

// The compiled content beside the running program.
std::string BuiltResourceFolder();

}  // namespace engine
