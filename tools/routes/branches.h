#pragma once

#include <semaphore.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <new>
#include <span>
#include <type_traits>

namespace routes {

// Zeroed memory that stays common to this process and all that are forked from it afterwards.
class SharedBytes {
 public:
  explicit SharedBytes(std::size_t size);
  SharedBytes(const SharedBytes&) = delete;
  SharedBytes& operator=(const SharedBytes&) = delete;
  ~SharedBytes();

  template <class T>
  std::span<T> As() const {
    static_assert(std::is_trivially_copyable_v<T>);
    return {static_cast<T*>(bytes_), size_ / sizeof(T)};
  }

 private:
  void* bytes_;
  std::size_t size_;
};

// Runs `work` on a copy of this process and waits for it; only shared memory comes back. Throws
// when the work fails.
void RunOnACopy(const std::function<void()>& work);

// A game cannot be saved in the middle of a level, but its process can be forked. A branch is a
// sleeping process that holds one moment of the game, and forks again for every piece of work. Only
// one process is awake at a time, so they can talk through shared memory without locks.
class Branches {
 public:
  static constexpr int kCount = 96;
  // The moment at which the Branches were made.
  static constexpr int kRoot = 0;
  static constexpr int kNone = -1;

  explicit Branches(std::function<void()> work);
  Branches(const Branches&) = delete;
  Branches& operator=(const Branches&) = delete;
  ~Branches();

  // Does the work on a copy of the branch `from`. Unless `keepAs` is kNone, the copy then replaces
  // that branch. Throws when the work fails.
  void Work(int from, int keepAs = kNone);

 private:
  struct Control {
    std::array<sem_t, kCount> wake;
    std::array<pid_t, kCount> sleepers;
    sem_t done;
    int keepAs;
    std::array<char, 512> failure;
  };

  [[noreturn]] void Serve(int branch);
  void End(int branch);

  std::function<void()> work_;
  SharedBytes memory_{sizeof(Control)};
  Control& control_ = memory_.As<Control>().front();
  pid_t owner_;
};

}  // namespace routes
