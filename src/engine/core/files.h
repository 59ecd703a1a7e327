#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nothing when the path is missing or is not a readable file.
std::optional<std::string> ReadFile(const std::string& path);

// Writes a temporary file, syncs it and renames it over `path`: whatever happens meanwhile, the
// file is afterwards the old one or the new one. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view bytes);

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
