#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace uigen {

// A fault in the sources; its message is "file:line: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string inFile, int atLine, std::string why);

  std::string file;
  int line;
  std::string reason;
};

// An XML element that remembers where it was written, however often it is copied and merged.
struct Element {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string file;
  int line = 0;

  bool Has(std::string_view name) const;
  // Empty when the attribute is absent.
  std::string Get(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  // Removes the attribute and gives its value.
  std::string Take(std::string_view name);

  [[noreturn]] void Refuse(std::string_view reason) const;
};

Element ReadElement(const std::filesystem::path& file);
std::string ToXml(const Element& root);

}  // namespace uigen
