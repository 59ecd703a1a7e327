#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/uigen/element.h"

namespace uigen {

// A component with nothing left to look up: what it extends is merged in, styles have become plain
// attributes, and other components appear as <use of="Package/Name">.
struct ComponentSource {
  std::string package;
  std::string name;
  std::string id;     // empty when it has no class
  std::string logic;  // the header of its hand-written class, if any
  Element root;
};

struct PackageSource {
  std::string name;
  std::string id;
  bool borrowed = false;  // from an extended folder
  Element manifest;
  std::vector<std::string> uses;
  std::vector<Element> pictures;
  std::map<std::string, Element> styles;
  std::map<std::string, ComponentSource> components;
};

// The packages of a `ui` folder, and of the folder that the root of its styles.xml `extends`.
// Throws SourceError at the first fault.
class UiSources {
 public:
  explicit UiSources(const std::filesystem::path& folder);

  const std::map<std::string, PackageSource>& Packages() const { return packages_; }
  const std::vector<std::filesystem::path>& Folders() const { return folders_; }
  // By "Package/Name"; null when there is none.
  const ComponentSource* Find(std::string_view path) const;
  // The element that says what `widget` is: its component's root for a <use>, else itself.
  const Element& Definition(const Element& widget) const;

 private:
  void ReadFolder(const std::filesystem::path& folder, bool borrowed);
  void ReadPackage(const std::filesystem::path& folder, bool borrowed);
  ComponentSource& Lookup(const PackageSource& from, const Element& at, const std::string& name);
  void Resolve(ComponentSource& component, std::vector<const ComponentSource*>& pending);
  void QualifyNames(Element& element, const PackageSource& package,
                    std::vector<const ComponentSource*>& pending);
  void ExpandStyles(Element& element) const;
  void ApplyStyle(Element& element, const std::string& path, int depth) const;

  std::vector<std::filesystem::path> folders_;
  std::map<std::string, PackageSource> packages_;
  std::map<std::string, Element> sharedStyles_;
  std::vector<const ComponentSource*> resolved_;
};

// Whether the element is drawn, as opposed to a controller, transition, alias or change.
bool IsWidget(const Element& element);
// The widgets that are direct children of `panel` at run time: groups and their members alike.
std::vector<const Element*> DirectChildren(const Element& panel);

}  // namespace uigen
