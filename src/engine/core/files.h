#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The most that is read of any one file.
inline constexpr std::size_t kLargestReadBytes = std::size_t{16} << 20;
// How many copies of damaged files of one name are kept.
inline constexpr std::size_t kDamagedCopiesKept = 5;

// Nothing when the path is missing or is not a plain file that can be read whole, up to
// kLargestReadBytes; a FIFO or a device is never waited on. For a path that exists, `fault` is
// given the reason.
std::optional<std::string> ReadFile(const std::string& path, std::string* fault = nullptr);

// Writes a temporary file, syncs it and renames it over `path`: whatever happens meanwhile, the
// file is afterwards the old one or the new one. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view bytes);

// ReplaceFile in two halves, for several files that must change together: write and sync every
// Replacement first, then commit them one right after another, then sync their folder. A
// replacement that is never committed leaves the old file. Both halves throw std::system_error.
class Replacement {
 public:
  Replacement(std::string path, std::string_view bytes);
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
