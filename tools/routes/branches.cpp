/*
 * Keeps moments of a running program as sleeping forks and runs work on copies of them. Work posts
 * a branch's semaphore; the process asleep in Serve forks, and its copy does the work, then exits
 * or goes to sleep as the branch `keepAs`. Requests, process ids and failure text pass through one
 * shared Control block, which must be mapped before the first fork. RunOnACopy is the simple form,
 * one fork for one piece of work.
 */
#include "tools/routes/branches.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace routes {
namespace {

// Work that takes longer than this has crashed.
constexpr int kLongestWorkSeconds = 60;

pid_t Fork() {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  return child;
}

bool Await(sem_t& signal, int seconds) {
  std::timespec deadline{};
  std::timespec_get(&deadline, TIME_UTC);
  deadline.tv_sec += seconds;
  while (sem_timedwait(&signal, &deadline) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Gives false, with the reason in `failure`, when the work throws.
bool Attempt(const std::function<void()>& work, std::span<char> failure) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    std::snprintf(failure.data(), failure.size(), "%s", error.what());
    return false;
  }
}

}  // namespace

SharedBytes::SharedBytes(std::size_t size)
    : bytes_(mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)),
      size_(size) {
  if (bytes_ == MAP_FAILED) throw std::bad_alloc();
}

SharedBytes::~SharedBytes() { munmap(bytes_, size_); }

void RunOnACopy(const std::function<void()>& work) {
  const SharedBytes failure(512);
  const pid_t copy = Fork();
  // _exit skips the static destructors and stdio buffers that the copy inherited from this
  // process.
  if (copy == 0) _exit(Attempt(work, failure.As<char>()) ? 0 : 1);
  int status = 0;
  waitpid(copy, &status, 0);
  if (WIFSIGNALED(status)) throw std::runtime_error("the game crashed");
  if (status != 0) throw std::runtime_error(failure.As<char>().data());
}

Branches::Branches(std::function<void()> work) : work_(std::move(work)), owner_(getpid()) {
  sem_init(&control_.done, 1, 0);
  sem_init(&control_.wake[kRoot], 1, 0);
  const pid_t root = Fork();
  if (root == 0) {
    // Finished copies then leave no entry behind.
    std::signal(SIGCHLD, SIG_IGN);
    Serve(kRoot);
  }
  control_.sleepers[kRoot] = root;
}

Branches::~Branches() {
  const pid_t root = control_.sleepers[kRoot];
  for (int branch = 0; branch < kCount; ++branch) End(branch);
  waitpid(root, nullptr, 0);
}

void Branches::End(int branch) {
  // The id 0 marks an empty branch and must not reach kill, where it means the whole process
  // group.
  if (const pid_t sleeper = std::exchange(control_.sleepers.at(branch), 0)) kill(sleeper, SIGKILL);
}

// `from` must be a kept branch other than `keepAs`, which is killed before `from` is woken. When
// the work fails, `keepAs` stays empty.
void Branches::Work(int from, int keepAs) {
  if (keepAs != kNone) {
    End(keepAs);
    sem_init(&control_.wake.at(keepAs), 1, 0);
  }
  control_.keepAs = keepAs;
  control_.failure[0] = 0;
  sem_post(&control_.wake.at(from));
  if (!Await(control_.done, kLongestWorkSeconds)) throw std::runtime_error("the game crashed");
  if (control_.failure[0]) throw std::runtime_error(control_.failure.data());
}

void Branches::Serve(int branch) {
  for (;;) {
    // Waking every two seconds lets a sleeper notice that the owner is gone.
    if (!Await(control_.wake[branch], 2)) {
      if (kill(owner_, 0) != 0) _exit(0);
      continue;
    }
    if (Fork() != 0) continue;

    const bool stays = Attempt(work_, control_.failure) && control_.keepAs != kNone;
    // The id is stored before `done` is posted, so the owner can already end this branch when Work
    // returns.
    if (stays) control_.sleepers[branch = control_.keepAs] = getpid();
    sem_post(&control_.done);
    if (!stays) _exit(0);
  }
}

}  // namespace routes
