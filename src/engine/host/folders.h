#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// These throw, with one line that says what is wrong.

// The folder of that name in the user's data home.
std::string DefaultDataFolder(std::string_view name);
// Makes the folder if need be, and sees that files can be made in it.
void PrepareDataFolder(const std::string& folder);
// Another process holds the data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  explicit DataFolderInUse(std::string folder);
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

// Keeps any other process that takes one from the same folder for as long as it lasts: an exclusive
// flock on a lock file in it, which the system lets go when the process ends, however it ends.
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
