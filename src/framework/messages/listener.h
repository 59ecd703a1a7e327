#pragma once

#include <array>
#include <cstring>
#include <map>
#include <type_traits>
#include <vector>

#include "engine/core/delegate.h"
#include "framework/messages/payload.h"

namespace quib {

// What the bus and the models call: a Delegate whose callee takes nothing, or the payload as the
// type it names (see Payload::As).
//
//   {this, &Door::OnPlayState}                     void OnPlayState(bool playing)
//   {this, &Door::OnKill}                          void OnKill(const MsgKillSomeOne& kill)
//   {this, [this](MsgSubType key) { ... }}         equal only to its copies
class Listener {
 public:
  template <class Owner, class F>
  Listener(Owner* owner, F callee) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      static_assert(sizeof callee <= sizeof method_);
      std::memcpy(method_.data(), &callee, sizeof callee);
      call_ = {owner, [owner, callee](const Payload& payload) { Call(*owner, callee, payload); }};
      owner_ = owner->Life();
    } else {
      call_ = {owner, [callee](const Payload& payload) { Call(callee, &F::operator(), payload); }};
    }
  }

  template <class F>
  Listener(Unowned<F> callee)
      : call_(Unowned([callee = static_cast<const F&>(callee)](const Payload& payload) {
          Call(callee, &F::operator(), payload);
        })) {}

  void operator()(const Payload& payload) const { call_(payload); }
  // False once the owner is freed.
  explicit operator bool() const { return static_cast<bool>(call_); }
  bool IsOwnedBy(const Tracked* owner) const { return call_.IsOwnedBy(owner); }
  bool operator==(const Listener& other) const;

 private:
  template <class R, class C, class P>
  static std::remove_cvref_t<P>* ParameterOf(R (C::*)(P));
  template <class R, class C, class P>
  static std::remove_cvref_t<P>* ParameterOf(R (C::*)(P) const);

  template <class Target, class Method>
  static void Call(Target& target, Method method, const Payload& payload) {
    if constexpr (std::is_invocable_v<Method, Target&>) {
      (target.*method)();
    } else {
      (target.*method)(payload.As<std::remove_pointer_t<decltype(ParameterOf(method))>>());
    }
  }

  Delegate<const Payload&> call_;
  // Set only for a method.
  LifeWatch owner_;
  std::array<std::size_t, 2> method_{};
};

// Ordered lists of listeners by key. A send calls the listeners that the key had when it began; an
// exception ends it and reaches the sender.
class ListenerTable {
 public:
  void Add(int key, Listener listener);
  // Removes the last equal listener.
  void Remove(int key, const Listener& listener);
  void RemoveOwnedBy(const Tracked* owner);
  void Send(int key, const Payload& payload) const;
  void Clear() { lists_.clear(); }

 private:
  std::map<int, std::vector<Listener>> lists_;
};

}  // namespace quib
