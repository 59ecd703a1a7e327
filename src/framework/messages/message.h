// The message bus: how parts of the game that do not know each other talk. Main thread only.
//
//   Message::AddListener(MsgType::GAME_PLAY_STATE, {this, &Door::OnPlayState});
//   Message::Send(MsgType::GAME_PLAY_STATE, false);
#pragma once

#include "framework/messages/listener.h"
#include "framework/messages/msg_type.h"

namespace quib::Message {

// A listener added twice runs twice.
void AddListener(MsgType key, Listener listener);
void RemoveListener(MsgType key, const Listener& listener);
// Removes all that an owner has added, under every key.
void RemoveListenersOf(const Tracked* owner);
// Calls the key's listeners, in the order they were added, before it returns.
void Send(MsgType key, const Payload& payload = {});

}  // namespace quib::Message
