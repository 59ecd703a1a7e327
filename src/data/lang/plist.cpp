/*
 * Turns the XML of a property list into nested PList values. ReadDict and ReadItem call each other
 * down the tree, so dictionaries and arrays keep their structure while every other element becomes
 * text. PList keeps its entries in a vector for their order, and a map from key to index for
 * lookup.
 */
#include "data/lang/plist.h"

#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "varnok/string_utils.h"

namespace quib {
namespace {

// In order: "&amp;" goes before "&lt;", so an entity that was written twice is decoded twice.
constexpr std::pair<std::string_view, std::string_view> kTextReplacements[] = {
    {"&#39;", "'"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"},
    {"&gt;", ">"},  {"<R>", "<r>"}, {"<r>", "\n"},    {"  ", " "},
};

// Printing the children keeps tags inside a text, such as the one for a line break, but it also
// escapes characters again, which kTextReplacements undoes.
std::string InnerMarkup(pugi::xml_node element) {
  std::ostringstream markup;
  for (const pugi::xml_node child : element) child.print(markup, "", pugi::format_raw);
  return markup.str();
}

PList ReadDict(pugi::xml_node element);

PList::Item ReadItem(pugi::xml_node element) {
  const std::string_view name = element.name();
  if (name == "dict") return {ReadDict(element)};
  if (name == "array") {
    std::vector<PList::Item> items;
    for (const pugi::xml_node child : element) items.push_back(ReadItem(child));
    return {std::move(items)};
  }
  std::string text = InnerMarkup(element);
  // Each pass works on the result of the one before: an upper-case R tag becomes a lower-case one,
  // which the next pair turns into a line break.
  for (const auto& [from, to] : kTextReplacements)
    text = varnok::StringUtils::ReplaceAll(text, from, to);
  return {std::move(text)};
}

PList ReadDict(pugi::xml_node element) {
  PList dict;
  // Keys and values alternate as siblings, so each step skips two. A last key without a value ends
  // the loop, and so does a null node, which gives an empty dictionary.
  for (pugi::xml_node key = element.first_child(); key.next_sibling();
       key = key.next_sibling().next_sibling()) {
    dict.Set(InnerMarkup(key), ReadItem(key.next_sibling()));
  }
  return dict;
}

}  // namespace

PList PList::Parse(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    engine::LogError(result.description());
    return {};
  }
  return ReadDict(document.document_element().find_node(
      [](pugi::xml_node node) { return std::string_view(node.name()) == "dict"; }));
}

const PList::Item* PList::Find(std::string_view key) const {
  const auto found = positions_.find(key);
  return found == positions_.end() ? nullptr : &entries_[found->second].item;
}

void PList::Set(std::string key, Item item) {
  // The index is the one that the entry is about to get. emplace leaves a known key alone, so a
  // repeated key keeps its first place and takes the later item.
  const auto [position, isNew] = positions_.emplace(key, entries_.size());
  if (isNew) {
    entries_.push_back({std::move(key), std::move(item)});
  } else {
    entries_[position->second].item = std::move(item);
  }
}

}  // namespace quib
