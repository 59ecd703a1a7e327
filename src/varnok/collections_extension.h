#pragma once

#include <algorithm>
#include <concepts>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "varnok/text_util.h"

// Lists are std::vector; a map is anything with std::map's interface.
namespace varnok::CollectionsExtension {

// From 0 up to, not including, `count`.
int RandomIndex(std::size_t count);

template <typename Sequence>
bool IsNullOrEmpty(const Sequence* sequence) {
  return sequence == nullptr || std::empty(*sequence);
}

// The index after `currentIndex`, wrapping round to 0.
template <typename T>
int GetNextIndex(const std::vector<T>& list, int currentIndex) {
  return currentIndex + 1 < std::ssize(list) ? currentIndex + 1 : 0;
}

// The index after that of `value`. In a list of int the argument is always an index.
template <typename T>
int GetNextIndex(const std::vector<T>& list, const std::type_identity_t<T>& value)
  requires(!std::same_as<T, int>)
{
  return GetNextIndex(list, static_cast<int>(std::ranges::find(list, value) - list.begin()));
}

// Throws std::out_of_range for an empty list.
template <typename T>
T GetRandomItem(const std::vector<T>& list) {
  return list.at(RandomIndex(list.size()));
}

// `count` is cut to what remains after `index`.
template <typename T>
std::vector<T> GetRangeSafe(const std::vector<T>& list, int index, int count) {
  if (index < 0 || count < 0 || index > std::ssize(list)) throw std::out_of_range("GetRangeSafe");
  const auto first = list.begin() + index;
  return {first, first + std::min<std::ptrdiff_t>(count, list.end() - first)};
}

template <typename T>
void RandomAdd(std::vector<T>& list, std::type_identity_t<T> t) {
  list.insert(list.begin() + (list.empty() ? 0 : RandomIndex(list.size())), std::move(t));
}

// Removes and returns a random element; the default for an empty list.
template <typename T>
T RandomGet(std::vector<T>& list) {
  if (list.empty()) return T{};
  const auto chosen = list.begin() + RandomIndex(list.size());
  T item = std::move(*chosen);
  list.erase(chosen);
  return item;
}

template <typename List>
List& RandomList(List& list) {
  for (auto& item : list) std::swap(item, list[RandomIndex(std::size(list))]);
  return list;
}

template <typename Map>
Map& TryAddx(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.try_emplace(key, std::move(value));
  return map;
}

template <typename Map>
void TryAdd(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  TryAddx(map, key, std::move(value));
}

template <typename Map>
Map& AddOrReplace(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map.insert_or_assign(key, std::move(value));
  return map;
}

template <typename Map>
void TrySet(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  AddOrReplace(map, key, std::move(value));
}

template <typename Map>
typename Map::mapped_type TryGet(const Map& map, const typename Map::key_type& key,
                                 typename Map::mapped_type defaultValue = {}) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : defaultValue;
}

template <typename Map>
typename Map::mapped_type& TryGetInstance(Map& map, const typename Map::key_type& key) {
  return map[key];
}

// Null elements do not count.
template <typename T>
bool isIntersectWith(const std::vector<T>& list, const std::vector<T>& other) {
  return std::ranges::any_of(list, [&](const T& item) {
    if constexpr (requires { *item; }) {
      if (!item) return false;
    }
    return std::ranges::find(other, item) != other.end();
  });
}

// How many steps lead forwards from `from` to `to`, wrapping round the end.
template <typename Collection>
int GetCursorCount(const Collection& collection, int from, int to) {
  return to >= from ? to - from : static_cast<int>(std::size(collection)) - from + to;
}

// The positions of those steps: `from` first, `to` left out.
template <typename Collection>
std::vector<int> GetCursores(const Collection& collection, int from, int to) {
  const auto size = static_cast<int>(std::size(collection));
  std::vector<int> cursors(std::max(0, GetCursorCount(collection, from, to)));
  for (int next = from; int& cursor : cursors) {
    cursor = to < from && next >= size ? next - size : next;
    ++next;
  }
  return cursors;
}

// A scene object contributes its name, anything else its text.
template <typename Collection>
std::string Join(const Collection& collection, std::string_view splitChar) {
  std::string text;
  for (bool first = true; const auto& item : collection) {
    if (!std::exchange(first, false)) text += splitChar;
    if constexpr (requires { item->name; }) {
      text += item->name;
    } else {
      text += TextValue(item).ToString();
    }
  }
  return text;
}

}  // namespace varnok::CollectionsExtension
