/*
 * Forwards each call to one shared listener table, casting the message key to the int that the
 * table is keyed by.
 */
#include "framework/messages/message.h"

#include "engine/core/engine.h"

namespace quib::Message {
namespace {

// A type of its own, so that Singleton<Bus> is an instance no other user of ListenerTable shares.
struct Bus : ListenerTable {};

}  // namespace

void AddListener(MsgType key, Listener listener) {
  Singleton<Bus>().Add(static_cast<int>(key), std::move(listener));
}

void RemoveListener(MsgType key, const Listener& listener) {
  Singleton<Bus>().Remove(static_cast<int>(key), listener);
}

void RemoveListenersOf(const Tracked* owner) { Singleton<Bus>().RemoveOwnedBy(owner); }

void Send(MsgType key, const Payload& payload) {
  Singleton<Bus>().Send(static_cast<int>(key), payload);
}

}  // namespace quib::Message
