/*
 * Reads XML files into plain Element trees and turns such trees back into text. ReadElement parses
 * a file, refuses whatever stands beside its root, and lets Convert copy the nodes together with
 * their file and line. Those positions are what Refuse puts into a SourceError later, when the XML
 * document is long gone. ToXml goes the other way through Append and leaves the positions out.
 */
#include "tools/uigen/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace uigen {
namespace {

int LineAt(std::string_view text, std::ptrdiff_t offset) {
  const std::string_view before = text.substr(0, static_cast<size_t>(offset));
  return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

Element Convert(pugi::xml_node node, const std::string& file, std::string_view text) {
  // The position is set before any check, because Refuse reports it.
  Element element{node.name(), {}, {}, file, LineAt(text, node.offset_debug())};
  // The parser drops comments and pure white space by default, so those pass without complaint.
  if (node.type() != pugi::node_element) element.Refuse("stray text between elements");
  for (const pugi::xml_attribute attribute : node.attributes()) {
    // The parser lets a repeated attribute through, and Set would quietly overwrite the first
    // value.
    if (element.Has(attribute.name())) {
      element.Refuse(fmt::format("attribute '{}' is given twice", attribute.name()));
    }
    element.Set(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node child : node.children()) {
    element.children.push_back(Convert(child, file, text));
  }
  return element;
}

void Append(pugi::xml_node parent, const Element& element) {
  pugi::xml_node node = parent.append_child(element.tag.c_str());
  for (const auto& [name, value] : element.attributes) {
    node.append_attribute(name.c_str()) = value.c_str();
  }
  for (const Element& child : element.children) Append(node, child);
}

}  // namespace

// The base is initialised first, so the message is formatted before the two strings are moved
// from.
SourceError::SourceError(std::string inFile, int atLine, std::string why)
    : std::runtime_error(fmt::format("{}:{}: {}", inFile, atLine, why)),
      file(std::move(inFile)),
      line(atLine),
      reason(std::move(why)) {}

bool Element::Has(std::string_view name) const {
  return std::any_of(attributes.begin(), attributes.end(),
                     [&](const auto& attribute) { return attribute.first == name; });
}

std::string Element::Get(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return value;
  }
  // An attribute that is present but empty gives the same answer; Has tells the two apart.
  return {};
}

void Element::Set(std::string_view name, std::string value) {
  // A known attribute keeps its place in the list, so changing a value does not reorder the XML
  // that is written.
  for (auto& attribute : attributes) {
    if (attribute.first != name) continue;
    attribute.second = std::move(value);
    return;
  }
  attributes.emplace_back(name, std::move(value));
}

std::string Element::Take(std::string_view name) {
  std::string value = Get(name);
  // The value has been copied by now, so erasing the attribute does not affect it.
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
  return value;
}

void Element::Refuse(std::string_view reason) const {
  throw SourceError(file, line, std::string(reason));
}

Element ReadElement(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw SourceError(file, 1, "cannot be read");
  std::ostringstream buffer;
  buffer << stream.rdbuf();
  // Must outlive the parsing: line numbers are found by counting through this text up to a node's
  // offset.
  const std::string text = buffer.str();

  pugi::xml_document document;
  // As a fragment, so that what stands beside the root is kept to be refused rather than dropped.
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result) {
    throw SourceError(file, LineAt(text, result.offset), result.description());
  }
  const pugi::xml_node root = document.document_element();
  // A fragment without any element still parses without error, so this case needs its own check.
  if (!root) throw SourceError(file, 1, "holds no element");
  // Throws at the first stray node. For `<a/><b/>` the root is a, and the message is "<b> after
  // </a>".
  for (const pugi::xml_node stray : document.children()) {
    if (stray == root) continue;
    const bool isElement = stray.type() == pugi::node_element;
    // Text is told on its own line, not on that of the white space before it.
    const size_t at =
        isElement ? static_cast<size_t>(stray.offset_debug())
                  : text.find_first_not_of(" \t\r\n", static_cast<size_t>(stray.offset_debug()));
    const std::string found = isElement ? fmt::format("<{}>", stray.name()) : "text";
    // The minimum keeps the position within the text when the search found nothing but blanks.
    throw SourceError(file, LineAt(text, static_cast<std::ptrdiff_t>(std::min(at, text.size()))),
                      stray.offset_debug() > root.offset_debug()
                          ? fmt::format("{} after </{}>", found, root.name())
                          : fmt::format("{} before <{}>", found, root.name()));
  }
  return Convert(root, file.string(), text);
}

std::string ToXml(const Element& root) {
  pugi::xml_document document;
  Append(document, root);
  std::ostringstream text;
  document.save(text, " ", pugi::format_indent | pugi::format_no_declaration);
  return text.str();
}

}  // namespace uigen
