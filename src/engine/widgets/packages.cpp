/*
 * Reads packages from XML and builds widgets from them by name or by address. Load brings in a
 * package and, by recursion, those it needs, and remembers which one was asked for; Unload then
 * rebuilds the loaded set from the remaining requests. CreateAt first tries an address as a
 * picture, then as a component, and Create picks the bound class through the full id address.
 */
#include "engine/widgets/packages.h"

#include "engine/core/text.h"
#include "engine/resources/resources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/package.h"
#include "engine/widgets/widget_builder.h"

namespace engine {
namespace {

constexpr std::string_view kScheme = "ui://";

}  // namespace

std::shared_ptr<const Package> Package::Load(const std::string& path) {
  const std::optional<std::string> text = Singleton<Resources>().Read(path + ".xml");
  if (!text) return nullptr;
  auto package = std::make_shared<Package>();
  // pugixml copies the buffer, so `text` may go; the nodes stored below point into `document` and
  // last as long as the package.
  if (const auto result = package->document.load_buffer(text->data(), text->size()); !result) {
    throw std::runtime_error(path + ": " + result.description());
  }
  const pugi::xml_node root = package->document.document_element();
  package->name = root.attribute("name").value();
  package->id = root.attribute("id").value();
  for (const std::string_view need : Words(root.attribute("needs").value())) {
    package->needs.emplace_back(need);
  }
  for (const pugi::xml_node picture : root.children("picture")) {
    package->pictures[picture.attribute("name").value()] = picture.attribute("src").value();
  }
  for (const pugi::xml_node component : root.children("component")) {
    const std::string name = component.attribute("name").value();
    package->components[name] = component.first_child();
    if (const pugi::xml_attribute id = component.attribute("id"))
      package->namesById[id.value()] = name;
  }
  return package;
}

Packages& UiPackages() { return Singleton<Packages>(); }

void Packages::Load(const std::string& path) { requested_.insert(LoadWithNeeds(path).name); }

const Package& Packages::LoadWithNeeds(const std::string& path) {
  const Asset<Package> package = RequireAsset<Package>(path);
  // Recorded before its needs are followed, so two packages that need each other do not load
  // without end.
  loaded_[package->name] = package;
  // "UI/Common" gives "UI/"; without a slash, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  for (const std::string& need : package->needs) {
    if (!IsLoaded(need)) LoadWithNeeds(folder + need);
  }
  return *package;
}

void Packages::Unload(std::string_view name) {
  requested_.erase(std::string(name));
  Loaded kept;
  for (const std::string& requested : requested_) KeepWithNeeds(requested, kept);
  loaded_ = std::move(kept);
}

void Packages::KeepWithNeeds(const std::string& name, Loaded& kept) const {
  const auto package = loaded_.find(name);
  // A failed insert means the package was already kept, which also ends a circle of needs.
  if (package == loaded_.end() || !kept.insert(*package).second) return;
  for (const std::string& need : package->second->needs) KeepWithNeeds(need, kept);
}

std::pair<const Package*, std::string> Packages::Resolve(std::string_view url) const {
  // Callers have checked that the address starts with kScheme.
  url.remove_prefix(kScheme.size());
  if (const std::size_t slash = url.find('/'); slash != std::string_view::npos) {
    const auto package = loaded_.find(url.substr(0, slash));
    if (package == loaded_.end()) return {};
    return {package->second.get(), std::string(url.substr(slash + 1))};
  }
  for (const auto& [name, package] : loaded_) {
    // One id may be the start of another, so a miss in one package goes on to the next.
    if (!url.starts_with(package->id)) continue;
    const auto item = package->namesById.find(url.substr(package->id.size()));
    if (item != package->namesById.end()) return {package.get(), item->second};
  }
  return {};
}

Ref<Panel> Packages::Create(std::string_view package, std::string_view component) const {
  const auto found = loaded_.find(package);
  if (found == loaded_.end()) return nullptr;
  const auto root = found->second->components.find(component);
  if (root == found->second->components.end()) return nullptr;

  // The map holds the component's first child, so the id is read from the parent element.
  const std::string id = root->second.parent().attribute("id").value();
  const auto factory = factories_.find(std::string(kScheme) + found->second->id + id);
  return WidgetBuilder::Build(root->second,
                              factory == factories_.end() ? nullptr : factory->second);
}

Ref<Widget> Packages::CreateAt(std::string_view url) const {
  // A component's address gives an empty sprite and goes on to Resolve; a plain sprite name comes
  // back as itself.
  if (std::string sprite = SpriteAt(url); !sprite.empty()) {
    if (!LoadAsset<Sprite>(sprite)) return nullptr;
    auto& image = NewWidget<Image>();
    image.SetSource(std::move(sprite));
    return image;
  }
  if (!url.starts_with(kScheme)) return nullptr;
  const auto [package, name] = Resolve(url);
  return package ? Create(package->name, name) : nullptr;
}

std::string Packages::SpriteAt(std::string_view url) const {
  if (!url.starts_with(kScheme)) return std::string(url);
  const auto [package, name] = Resolve(url);
  return package && package->pictures.contains(name) ? package->pictures.at(name) : "";
}

void Packages::BindClass(std::string url, std::string className, Factory factory) {
  // `url` is copied as a key here, before the next line moves it away.
  factories_[url] = factory;
  classUrls_[std::move(className)] = std::move(url);
}

std::string Packages::UrlOfClass(std::string_view className) const {
  const auto found = classUrls_.find(className);
  return found == classUrls_.end() ? "" : found->second;
}

}  // namespace engine
