#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/text.h"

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

  // Empty when the file can be read whole, else why not.
  std::string RefusalToRead(std::size_t limit) const {
    struct stat facts{};
    if (fstat(fd_, &facts) != 0) return std::system_category().message(errno);
    if (!S_ISREG(facts.st_mode)) return "it is not a plain file";
    if (std::cmp_greater(facts.st_size, limit)) return "it is too large";
    return {};
  }

  // Stops one byte beyond the limit, for a file that grows while it is read.
  std::optional<std::string> ReadAll(std::size_t limit) const {
    std::string bytes;
    std::array<char, 16384> chunk;
    for (;;) {
      const ssize_t count = read(fd_, chunk.data(), chunk.size());
      if (count == 0) return bytes;
      if (count < 0 && errno != EINTR) return std::nullopt;
      if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
      if (bytes.size() > limit) return std::nullopt;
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

std::optional<std::string> ReadFile(const std::string& path, std::string* fault,
                                    std::size_t limit) {
  // Without O_NONBLOCK a FIFO would wait for a writer for ever.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  std::string refusal;
  if (!file.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    refusal = std::system_category().message(errno);
  } else {
    refusal = file.RefusalToRead(limit);
    if (refusal.empty()) {
      if (std::optional<std::string> bytes = file.ReadAll(limit)) return bytes;
      refusal = "it cannot be read whole";
    }
  }
  if (fault) *fault = std::move(refusal);
  return std::nullopt;
}

Replacement::Replacement(std::string path, std::string_view bytes, bool synced)
    : path_(std::move(path)), temporary_(path_ + ".tmp") {
  // Whatever lies where the new copy goes (a pipe would wait for ever, a link would lead the
  // bytes elsewhere) is taken away first, and the copy is made afresh or not at all.
  unlink(temporary_.c_str());
  const OpenFile file(temporary_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (!file.IsOpen() || !file.WriteAll(bytes) || (synced && !file.Sync())) Fail();
}

Replacement::~Replacement() {
  if (!committed_) unlink(temporary_.c_str());
}

void Replacement::Commit() {
  if (rename(temporary_.c_str(), path_.c_str()) != 0) Fail();
  committed_ = true;
}

void Replacement::Fail() {
  const int reason = errno;
  unlink(temporary_.c_str());
  committed_ = true;
  throw std::system_error(reason, std::generic_category(), "cannot write " + path_);
}

void SyncFolderOf(const std::string& path) {
  OpenFile(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

BackgroundSync::BackgroundSync() : thread_([this] { Work(); }) {}

BackgroundSync::~BackgroundSync() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void BackgroundSync::Sync(const std::string& path) {
  {
    const std::scoped_lock lock(mutex_);
    if (std::ranges::find(waiting_, path) == waiting_.end()) waiting_.push_back(path);
  }
  changed_.notify_one();
}

void BackgroundSync::Work() {
  for (;;) {
    std::vector<std::string> paths;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      paths = std::exchange(waiting_, {});
    }
    // Whatever the file holds by now, which is at least what was asked for.
    for (const std::string& path : paths) OpenFile(path, O_RDONLY | O_NONBLOCK).Sync();
    for (const std::string& path : paths) SyncFolderOf(path);
  }
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  Replacement(path, bytes).Commit();
  // Makes the rename itself last through a power cut.
  SyncFolderOf(path);
}

std::string SetAsideDamaged(const std::string& path) {
  namespace fs = std::filesystem;
  const std::string base = path + ".damaged";
  // The number of each copy there is; the plain name counts as 0.
  std::vector<int> taken;
  std::error_code ignored;
  const fs::path folder = fs::path(path).parent_path();
  const std::string prefix = fs::path(base).filename().string();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (name == prefix) {
      taken.push_back(0);
    } else if (name.starts_with(prefix + ".")) {
      const std::optional<int> number = ParseInt(std::string_view(name).substr(prefix.size() + 1));
      if (number && *number > 0) taken.push_back(*number);
    }
  }
  std::ranges::sort(taken);
  const std::string copy = taken.empty() ? base : base + "." + std::to_string(taken.back() + 1);
  // Never over an earlier copy, even one made meanwhile.
  if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) != 0) {
    throw std::system_error(errno, std::generic_category(),
                            "cannot rename " + path + " to " + copy);
  }
  taken.push_back(taken.empty() ? 0 : taken.back() + 1);
  for (std::size_t old = 0; old + kDamagedCopiesKept < taken.size(); ++old) {
    fs::remove(taken[old] == 0 ? base : base + "." + std::to_string(taken[old]), ignored);
  }
  return copy;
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
