#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace engine {

// While it lasts, the file or folder cannot be changed, renamed or removed, as with `chattr +i`.
// That needs the superuser and a file system that has the flag; Held() says whether it took.
class Immutable {
 public:
  explicit Immutable(const std::string& path) : file_(open(path.c_str(), O_RDONLY | O_NONBLOCK)) {
    held_ = file_ >= 0 && SetFlag(true);
  }
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  ~Immutable() {
    if (held_) SetFlag(false);
    if (file_ >= 0) close(file_);
  }

  bool Held() const { return held_; }

 private:
  bool SetFlag(bool on) const {
    int flags = 0;
    if (ioctl(file_, FS_IOC_GETFLAGS, &flags) != 0) return false;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    return ioctl(file_, FS_IOC_SETFLAGS, &flags) == 0;
  }

  int file_;
  bool held_ = false;
};

}  // namespace engine
