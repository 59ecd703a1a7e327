/*
 * Compares listeners and keeps them in lists by key. A list exists only while it has entries, as
 * both ways of removing drop it once empty.
 */
#include "framework/messages/listener.h"

#include <algorithm>

namespace quib {

bool Listener::operator==(const Listener& other) const {
  // Only methods set owner_; other listeners are compared by their delegate.
  if (!owner_.Watching()) return call_ == other.call_;
  return owner_ == other.owner_ && method_ == other.method_;
}

void ListenerTable::Add(int key, Listener listener) {
  std::vector<Listener>& list = lists_[key];
  // Those whose owner went without removing them are swept whenever the list would have to grow.
  if (list.size() == list.capacity()) std::erase_if(list, [](const Listener& l) { return !l; });
  list.push_back(std::move(listener));
}

void ListenerTable::Remove(int key, const Listener& listener) {
  const auto entry = lists_.find(key);
  if (entry == lists_.end()) return;
  std::vector<Listener>& list = entry->second;
  const auto last = std::find(list.rbegin(), list.rend(), listener);
  // Turns the reverse iterator into a forward one for the same element; base() alone would point
  // one past it.
  if (last != list.rend()) list.erase(std::next(last).base());
  if (list.empty()) lists_.erase(entry);
}

void ListenerTable::RemoveOwnedBy(const Tracked* owner) {
  for (auto& [key, list] : lists_) {
    std::erase_if(list, [owner](const Listener& l) { return l.IsOwnedBy(owner); });
  }
  std::erase_if(lists_, [](const auto& entry) { return entry.second.empty(); });
}

void ListenerTable::Send(int key, const Payload& payload) const {
  const auto entry = lists_.find(key);
  if (entry == lists_.end()) return;
  // Iterates over a copy, so listeners may add or remove entries during the send.
  for (const Listener& listener : std::vector(entry->second)) listener(payload);
}

}  // namespace quib
