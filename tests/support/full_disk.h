#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

// While it lasts, no file may grow beyond that many bytes, as under the shell's `ulimit -f`: a
// process that writes beyond them is ended by SIGXFSZ, unless it ignores that signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

// While it lasts, the disk is full once a file has that many bytes: a write beyond them fails.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)), limit_(bytes) {}
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { std::signal(SIGXFSZ, handler_); }

 private:
  void (*handler_)(int);
  FileSizeLimit limit_;
};

}  // namespace engine
