#pragma once

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// A callback that may outlive its owner: once the owner is freed, calling it does nothing, as does
// calling an empty one. The callee takes either all of the arguments or none.
//
//   Action a{this, &Door::Open};          equal to any other of the same owner and method
//   Action b{this, [this] { Open(); }};   equal only to its copies
//   Action c = Unowned([prize] { ... });  always runs, so it holds what it needs by value
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class Owner, class F>
  Delegate(Owner* owner, F callee) : owner_(owner->Life()) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      static_assert(sizeof callee <= sizeof identity_);
      std::memcpy(&identity_, &callee, sizeof callee);
      Hold([owner, callee](Args... args) {
        if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
          (owner->*callee)(std::forward<Args>(args)...);
        } else {
          (owner->*callee)();
        }
      });
    } else {
      Hold(std::move(callee));
    }
  }

  // A free function, or a lambda that captures nothing or is marked Unowned.
  template <class F>
    requires((std::is_empty_v<F> || std::is_pointer_v<F> || requires { F::kUnowned; }) &&
             (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>))
  Delegate(F callee) {
    if constexpr (std::is_pointer_v<F>) std::memcpy(&identity_, &callee, sizeof callee);
    Hold(std::move(callee));
  }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto callee = callee_;  // The call may overwrite or free this delegate.
    invoke_(callee.get(), std::forward<Args>(args)...);
  }

  // Whether a call would do anything.
  explicit operator bool() const { return callee_ && !owner_.Freed(); }
  bool IsOwnedBy(const Tracked* owner) const { return owner && owner_ == owner->Life(); }

  bool operator==(const Delegate& other) const {
    if (callee_ == other.callee_) return true;
    return identity_ != Identity{} && identity_ == other.identity_ && owner_ == other.owner_;
  }

 private:
  // The bytes of a function or method pointer; zero for a lambda.
  struct Identity {
    std::size_t address = 0;
    std::size_t adjustment = 0;
    bool operator==(const Identity&) const = default;
  };

  template <class F>
  void Hold(F callee) {
    // The type-erased deleter keeps shared_ptr from being instantiated once for every callee.
    void (*release)(void*) = [](void* held) { delete static_cast<F*>(held); };
    callee_ = std::shared_ptr<void>(static_cast<void*>(new F(std::move(callee))), release);
    invoke_ = [](void* held, Args... args) {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        (*static_cast<F*>(held))(std::forward<Args>(args)...);
      } else {
        (*static_cast<F*>(held))();
      }
    };
  }

  LifeWatch owner_;
  Identity identity_;
  std::shared_ptr<void> callee_;
  void (*invoke_)(void*, Args...) = nullptr;
};

using Action = Delegate<>;

// Marks a capturing lambda as safe to call at any later time.
template <class F>
struct Unowned : F {
  static constexpr bool kUnowned = true;
  explicit Unowned(F callee) : F(std::move(callee)) {}
};

// A list of delegates, called in the order they were added. Changes made during a call count from
// the next one, and the event itself may be freed by a listener.
template <class... Args>
class Event {
 public:
  using Listener = Delegate<Args...>;

  // Adding an equal listener again moves it to the end.
  void Add(Listener listener) {
    Remove(listener);
    listeners_.push_back(std::move(listener));
  }
  void Remove(const Listener& listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return !l || l == listener; });
  }
  void RemoveOwnedBy(const Tracked* owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.IsOwnedBy(owner); });
  }
  // Replaces all listeners.
  void Set(Listener listener) { listeners_ = {std::move(listener)}; }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
