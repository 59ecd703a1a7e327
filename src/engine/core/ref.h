#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/type_name.h"

namespace engine {

// Thrown where something that must exist does not; the message names it.
class MissingObject : public std::runtime_error {
 public:
  explicit MissingObject(std::string_view what);
};

// Watches the life of one Tracked thing, and may outlive it. Main thread only.
class LifeWatch {
 public:
  LifeWatch() = default;
  LifeWatch(const LifeWatch& other) : record_(other.record_) {
    if (record_) ++record_->watchers;
  }
  LifeWatch(LifeWatch&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
  LifeWatch& operator=(LifeWatch other) noexcept {
    std::swap(record_, other.record_);
    return *this;
  }
  ~LifeWatch() {
    if (record_ && --record_->watchers == 0) delete record_;
  }

  bool operator==(const LifeWatch&) const = default;
  bool Watching() const { return record_ != nullptr; }
  bool Alive() const { return record_ && record_->stage == Stage::Alive; }
  bool Freed() const { return record_ && record_->stage == Stage::Freed; }

 private:
  friend class Tracked;
  enum class Stage { Alive, Destroyed, Freed };
  struct Record {
    int watchers = 1;
    Stage stage = Stage::Alive;
  };
  Record* record_ = nullptr;
};

// The base of whatever a Ref can point at or a Delegate can be owned by.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  bool Alive() const { return life_.Alive(); }
  const LifeWatch& Life() const { return life_; }

 protected:
  // Makes every Ref read null while the memory lasts a little longer (see Engine::FreeLater).
  void MarkDestroyed();

 private:
  LifeWatch life_;
};

// A weak reference: null once its target is destroyed. Going through a null one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_(target) {
    if (!target) return;
    if constexpr (std::derived_from<U, Tracked>) {
      life_ = target->Life();
    } else {
      life_ = dynamic_cast<const Tracked&>(*target).Life();  // An interface of something tracked.
    }
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.Alive()) throw MissingObject(TypeName<T>());
    return target_;
  }

  // Null unless the target is a U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  LifeWatch life_;
};

}  // namespace engine
