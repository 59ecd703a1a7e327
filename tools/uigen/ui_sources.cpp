/*
 * Reads a UI folder, and the one it extends, into packages of component trees, then rewrites the
 * trees until no component or style is left to look up. The UiSources constructor runs three
 * passes, each over all packages before the next begins: read the files, resolve components depth
 * first, expand styles. Reading has to be complete first, because a component may name another in
 * a package read later, and because resolving keeps pointers into the package maps. Once
 * constructed, the tables are only read.
 */
#include "tools/uigen/ui_sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>

#include "tools/uigen/inheritance.h"

namespace uigen {
namespace {

namespace fs = std::filesystem;

// A tag in none of these three tables is taken for the name of a component, so a new built-in tag
// has to be entered here or QualifyNames will look it up.
constexpr std::array kRootTags{"panel", "button", "progress", "slider"};
constexpr std::array kLeafTags{"image", "label", "rich", "graph", "loader", "group", "list"};
constexpr std::array kOtherTags{"controller", "transition", "track", "set", "alias"};
constexpr int kMaxStyleDepth = 16;

template <typename Range, typename Item>
bool Contains(const Range& range, const Item& item) {
  return std::find(range.begin(), range.end(), item) != range.end();
}

void AddStyle(std::map<std::string, Element>& styles, Element style) {
  // ApplyStyle copies every attribute but `extends`, so a name left in the style would end up on
  // the styled element.
  const std::string name = style.Take("name");
  if (style.tag != "style") style.Refuse(fmt::format("unknown element <{}>", style.tag));
  if (name.empty()) style.Refuse("a style needs a name");
  if (!styles.emplace(name, style).second) style.Refuse(fmt::format("second style '{}'", name));
}

// Subfolders count too, and the set gives a sorted order that does not depend on the file system.
// Only the package.xml at the top is the manifest.
std::set<fs::path> ComponentFiles(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".xml") files.insert(entry.path());
  }
  files.erase(folder / "package.xml");
  return files;
}

}  // namespace

bool IsWidget(const Element& element) { return !Contains(kOtherTags, element.tag); }

// A group comes just before its members, nested groups included: a group of a and b followed by c
// gives group, a, b, c. The pointers lead into `panel` and last only while its children stay
// unchanged.
std::vector<const Element*> DirectChildren(const Element& panel) {
  std::vector<const Element*> children;
  for (const Element& child : panel.children) {
    if (!IsWidget(child)) continue;
    children.push_back(&child);
    if (child.tag != "group") continue;
    for (const Element* member : DirectChildren(child)) children.push_back(member);
  }
  return children;
}

UiSources::UiSources(const fs::path& folder) {
  ReadFolder(folder, false);
  std::vector<const ComponentSource*> pending;
  for (auto& [packageName, package] : packages_) {
    for (auto& [name, component] : package.components) Resolve(component, pending);
  }
  // Styles come last, so that an heir can exchange the style of an inherited label.
  for (auto& [packageName, package] : packages_) {
    for (auto& [name, component] : package.components) ExpandStyles(component.root);
  }
}

const ComponentSource* UiSources::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto package = packages_.find(std::string(path.substr(0, slash)));
  // This test has to precede the next line, where npos + 1 would wrap to 0.
  if (slash == std::string_view::npos || package == packages_.end()) return nullptr;
  const auto found = package->second.components.find(std::string(path.substr(slash + 1)));
  return found == package->second.components.end() ? nullptr : &found->second;
}

// A <use> must name a known component, since the result of Find is dereferenced untested.
// QualifyNames writes only names that Lookup has found.
const Element& UiSources::Definition(const Element& widget) const {
  return widget.tag == "use" ? Find(widget.Get("of"))->root : widget;
}

void UiSources::ReadFolder(const fs::path& folder, bool borrowed) {
  if (!fs::is_directory(folder)) return;
  folders_.push_back(folder);
  if (fs::exists(folder / "styles.xml")) {
    const Element styles = ReadElement(folder / "styles.xml");
    // The extended folder goes first, so where both folders hold a package, the manifest, id and
    // borrowed flag of the extending one prevail.
    if (styles.Has("extends"))
      ReadFolder((folder / styles.Get("extends")).lexically_normal(), true);
    // Both folders share one table, so repeating a style name of the extended folder is refused. A
    // package can still override it with a style of its own.
    for (const Element& style : styles.children) AddStyle(sharedStyles_, style);
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) ReadPackage(entry.path(), borrowed);
  }
}

void UiSources::ReadPackage(const fs::path& folder, bool borrowed) {
  const std::string packageName = folder.filename().string();
  // The entry may already exist from the extended folder. Then uses, pictures, styles and
  // components add up, and a repeated style or component is refused.
  PackageSource& package = packages_[packageName];
  package.name = packageName;
  package.borrowed = borrowed;
  package.manifest = ReadElement(folder / "package.xml");
  package.id = package.manifest.Get("id");
  std::istringstream uses(package.manifest.Get("uses"));
  for (std::string used; uses >> used;) package.uses.push_back(used);
  for (const Element& entry : package.manifest.children) {
    if (entry.tag == "picture") {
      package.pictures.push_back(entry);
    } else {
      AddStyle(package.styles, entry);
    }
  }

  std::set<std::string> ids;
  for (const fs::path& file : ComponentFiles(folder)) {
    Element root = ReadElement(file);
    const std::string name = file.stem().string();
    const std::string id = root.Take("id");
    const std::string logic = root.Take("logic");
    if (!Contains(kRootTags, root.tag)) {
      root.Refuse("a component is a <panel>, <button>, <progress> or <slider>");
    }
    if (id.empty() && !logic.empty()) root.Refuse("a component with logic needs an id");
    if (!id.empty() && !ids.insert(id).second) root.Refuse(fmt::format("id '{}' is taken", id));
    // Names come from the file stem alone, so equal file names in two subfolders clash.
    if (package.components.contains(name)) root.Refuse(fmt::format("second component '{}'", name));
    package.components[name] = {packageName, name, id, logic, std::move(root)};
  }
}

// With uses "common icons", a plain Button in package shop is sought in shop, common, icons, and
// the first match wins. "common.Button" or "common/Button" is sought in common alone. `at` only
// tells where a fault lies.
ComponentSource& UiSources::Lookup(const PackageSource& from, const Element& at,
                                   const std::string& name) {
  const size_t separator = name.find_first_of("./");
  std::vector<std::string> searched = from.uses;
  searched.insert(searched.begin(), from.name);
  if (separator != std::string::npos) searched = {name.substr(0, separator)};
  const std::string bare = separator == std::string::npos ? name : name.substr(separator + 1);

  for (const std::string& packageName : searched) {
    const auto package = packages_.find(packageName);
    if (package == packages_.end()) at.Refuse(fmt::format("unknown package '{}'", packageName));
    const auto found = package->second.components.find(bare);
    if (found != package->second.components.end()) return found->second;
  }
  at.Refuse(fmt::format("unknown component '{}'", name));
}

// `pending` is the chain of components being resolved, so meeting one again means a cycle, as when
// A contains B and B extends A. Finished components are skipped, which also keeps QualifyNames
// from prefixing their styles twice.
void UiSources::Resolve(ComponentSource& component, std::vector<const ComponentSource*>& pending) {
  if (Contains(resolved_, &component)) return;
  Element& root = component.root;
  if (Contains(pending, &component)) {
    root.Refuse(fmt::format("'{}' contains or extends itself", component.name));
  }
  pending.push_back(&component);
  const PackageSource& package = packages_.at(component.package);
  // Names are qualified before the merge, while they still belong to this package. The base is
  // resolved before Inherit too, so what it brings is already qualified.
  QualifyNames(root, package, pending);
  if (root.Has("extends")) {
    ComponentSource& base = Lookup(package, root, root.Take("extends"));
    Resolve(base, pending);
    root = Inherit(base.root, root);
  }
  pending.pop_back();
  resolved_.push_back(&component);
}

// Afterwards every name means the same in whichever package inherits the element.
void UiSources::QualifyNames(Element& element, const PackageSource& package,
                             std::vector<const ComponentSource*>& pending) {
  const auto qualified = [&](const std::string& name) {
    ComponentSource& component = Lookup(package, element, name);
    Resolve(component, pending);
    return component.package + "/" + component.name;
  };
  if (IsWidget(element) && !Contains(kRootTags, element.tag) && !Contains(kLeafTags, element.tag)) {
    element.Set("of", qualified(element.tag));
    element.tag = "use";
  }
  // An item counts as contained, so a list cannot name the component it lies in.
  if (element.Has("item")) element.Set("item", "ui://" + qualified(element.Get("item")));
  if (element.Has("style")) element.Set("style", package.name + "/" + element.Get("style"));
  for (Element& child : element.children) QualifyNames(child, package, pending);
}

void UiSources::ExpandStyles(Element& element) const {
  if (element.Has("style")) {
    ApplyStyle(element, element.Take("style"), 0);
    // A style replaces the one that the label had before.
    for (const char* effect : {"outline", "shadow"}) {
      if (element.tag == "set" && !element.Has(effect)) element.Set(effect, "0");
    }
  } else if ((element.tag == "label" || element.tag == "rich") && sharedStyles_.contains("body")) {
    // With no package before the slash, the shared style applies even where a package has its own
    // `body`.
    ApplyStyle(element, "/body", 0);
  }
  for (Element& child : element.children) ExpandStyles(child);
}

void UiSources::ApplyStyle(Element& element, const std::string& path, int depth) const {
  const std::string packageName = path.substr(0, path.find('/'));
  const std::string name = path.substr(packageName.size() + 1);
  const auto package = packages_.find(packageName);
  const bool own = package != packages_.end() && package->second.styles.contains(name);
  if (!own && !sharedStyles_.contains(name)) {
    element.Refuse(fmt::format("unknown style '{}'", name));
  }
  const Element& style = own ? package->second.styles.at(name) : sharedStyles_.at(name);
  // Depth starts at 0, so a chain of 17 styles passes and an 18th is refused.
  if (depth > kMaxStyleDepth) style.Refuse(fmt::format("style '{}' extends itself", name));

  // Only missing attributes are filled in, so the element wins over its style, and the style over
  // what it extends. A label of size 20 keeps it under a style of size 30, but takes that style's
  // color.
  for (const auto& [key, value] : style.attributes) {
    if (key != "extends" && !element.Has(key)) element.Set(key, value);
  }
  // The name is sought again from the element's package, so a package style can stand in for the
  // base of a shared one.
  if (style.Has("extends"))
    ApplyStyle(element, packageName + "/" + style.Get("extends"), depth + 1);
}

}  // namespace uigen
