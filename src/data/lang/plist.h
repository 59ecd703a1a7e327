#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quib {

// A dictionary of an XML property list, in the order of its keys' first appearance.
class PList {
 public:
  struct Item;
  struct Entry;

  // Reads the first dictionary below the root. Malformed XML is logged and gives an empty one.
  static PList Parse(std::string_view xml);

  const Item* Find(std::string_view key) const;
  void Set(std::string key, Item item);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  std::map<std::string, std::size_t, std::less<>> positions_;
};

struct PList::Item {
  // Null for an item of another kind.
  const std::string* Text() const { return std::get_if<std::string>(&value); }
  const PList* Dict() const { return std::get_if<PList>(&value); }

  std::variant<std::string, PList, std::vector<Item>> value;
};

struct PList::Entry {
  std::string key;
  Item item;
};

}  // namespace quib
