#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The most that is read of any one file.
inline constexpr std::size_t kLargestReadBytes = std::size_t{16} << 20;
// How many copies of damaged files of one name are kept.
inline constexpr std::size_t kDamagedCopiesKept = 5;

// Nothing when the path is missing or is not a plain file that can be read whole, up to `limit`
// bytes; a FIFO or a device is never waited on. For a path that exists, `fault` is given the
// reason.
std::optional<std::string> ReadFile(const std::string& path, std::string* fault = nullptr,
                                    std::size_t limit = kLargestReadBytes);

// Writes a temporary file, syncs it and renames it over `path`: whatever happens meanwhile, the
// file is afterwards the old one or the new one. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view bytes);

// ReplaceFile in two halves, for several files that must change together: write and sync every
// Replacement first, then commit them one right after another, then sync their folder. A
// replacement that is never committed leaves the old file. Both halves throw std::system_error.
class Replacement {
 public:
  // Unless `synced`, the new bytes reach the disk when the system writes them out, or when a
  // BackgroundSync gets to them; a process that is killed loses nothing by it, only a power cut.
  Replacement(std::string path, std::string_view bytes, bool synced = true);
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;
  ~Replacement();

  void Commit();
  const std::string& Path() const { return path_; }

 private:
  [[noreturn]] void Fail();

  std::string path_;
  std::string temporary_;
  bool committed_ = false;
};

// Makes renames in the folder of `path` last through a power cut.
void SyncFolderOf(const std::string& path);

// Syncs files, and their folders, on a thread of its own, so that the frame that replaced them need
// not wait for the disk. It finishes what it was given before it goes.
class BackgroundSync {
 public:
  BackgroundSync();
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;
  ~BackgroundSync();

  // From any thread; never waits for the disk.
  void Sync(const std::string& path);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> waiting_;
  bool closing_ = false;
  std::thread thread_;
};

// Renames a damaged file, of any kind, to its name with ".damaged" added, or ".damaged.1" and so on
// once that is taken; never over an earlier copy. Of these copies the newest kDamagedCopiesKept
// stay. Gives the new name; throws std::system_error.
std::string SetAsideDamaged(const std::string& path);

// The folder that holds the running program.
std::string ProgramFolder();

// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
