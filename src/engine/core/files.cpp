#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }

  std::optional<std::string> ReadAll() const {
    std::string bytes;
    std::array<char, 16384> chunk;
    for (;;) {
      const ssize_t count = read(fd_, chunk.data(), chunk.size());
      if (count == 0) return bytes;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(fd_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
  }

  bool IsOpen() const { return fd_ >= 0; }
  bool Sync() const { return fsync(fd_) == 0; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen() || !file.WriteAll(bytes) || !file.Sync() ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    unlink(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + path);
  }
  // Makes the rename itself last through a power cut.
  OpenFile(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "run-XXXXXX") {
  if (!mkdtemp(path_.data())) {
    throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
