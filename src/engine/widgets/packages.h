#pragma once

#include <map>
#include <set>

#include "engine/widgets/panel.h"

namespace engine {

struct Package;

// The loaded UI packages and the classes of their components: UiPackages(). An item's
// address is "ui://" and either "Package/name" or the package's id and the item's id.
class Packages {
 public:
  using Factory = Panel* (*)();

  // Loads the package at a resource path such as "UI/Common", and from the same folder those whose
  // components it uses. Throws MissingObject when there is none.
  void Load(const std::string& path);
  // It stays for as long as another loaded package uses it. Widgets already built are unaffected.
  void Unload(std::string_view name);
  bool IsLoaded(std::string_view name) const { return loaded_.contains(name); }

  // Null when the package is not loaded or has no such component.
  Ref<Panel> Create(std::string_view package, std::string_view component) const;
  // The component at an address, or an Image for a picture's address or a sprite's name.
  Ref<Widget> CreateAt(std::string_view url) const;
  // The sprite of a picture's address, empty when unknown; anything but an address is itself.
  std::string SpriteAt(std::string_view url) const;

  // The component at `url` is from now on made by `factory`. `className` is like
  // "UI.Home.UIHomeFrame".
  void BindClass(std::string url, std::string className, Factory factory);
  // Empty for a name that was never bound.
  std::string UrlOfClass(std::string_view className) const;

 private:
  using Loaded = std::map<std::string, std::shared_ptr<const Package>, std::less<>>;

  const Package& LoadWithNeeds(const std::string& path);
  void KeepWithNeeds(const std::string& name, Loaded& kept) const;
  // The package of an address, and its item's name.
  std::pair<const Package*, std::string> Resolve(std::string_view url) const;

  Loaded loaded_;
  std::set<std::string, std::less<>> requested_;
  std::map<std::string, Factory, std::less<>> factories_;
  std::map<std::string, std::string, std::less<>> classUrls_;
};

Packages& UiPackages();

// What generated binders and creators call.
template <class T>
void BindSkin(const char* className) {
  UiPackages().BindClass(T::URL, className, []() -> Panel* { return new T(); });
}

template <class T>
Ref<T> CreateSkin(std::string_view package, std::string_view component) {
  const Ref<Panel> made = UiPackages().Create(package, component);
  if (!made || made.As<T>()) return made.As<T>();
  made->Dispose();
  throw WrongKind(component, TypeName<T>());
}

}  // namespace engine
