#pragma once

#include <functional>
#include <pugixml.hpp>

#include "engine/widgets/packages.h"
#include "engine/widgets/properties.h"

namespace engine {

struct Choreography;

// Makes widgets from the elements of a compiled package. A fault in them throws ContentError with
// its place in the sources, which is how the content compiler checks a package.
class WidgetBuilder {
 public:
  // Sees every value that the elements give, on whatever page or key, and may throw.
  using Inspector = std::function<void(Widget&, const Property&, const PropertyValue&)>;

  // Without a factory the result is of the plain class of its kind.
  static Panel& Build(pugi::xml_node root, Packages::Factory factory,
                      const Inspector& inspector = {});

 private:
  explicit WidgetBuilder(const Inspector& inspector) : inspector_(&inspector) {}

  void BuildPanel(Panel& panel, pugi::xml_node node);
  void BuildChildren(Panel& panel, pugi::xml_node holder, Group* group);
  void BuildChild(Panel& panel, pugi::xml_node node, Group* group);
  void Place(Widget& widget, pugi::xml_node node);
  void ApplyChanges(Panel& panel, pugi::xml_node node);
  void Apply(Widget& widget, pugi::xml_node node, std::span<const Property> properties);
  PropertyValue Read(Widget& widget, const Property& property, std::string_view text);

  // These are in page_bindings.cpp.
  void BindPages(Widget& widget, pugi::xml_node node);
  void BindValues(Widget& widget, std::string_view attribute, std::string_view values);
  void BindShowing(Widget& widget, std::string_view condition);
  void BuildTransition(Panel& panel, pugi::xml_node node);
  void AddTracks(Choreography& choreography, Panel& panel, pugi::xml_node track);
  // The innermost of that name in the panels being built.
  Controller& ControllerNamed(std::string_view name) const;

  // Gives a failure of `work` the element's place.
  static void At(pugi::xml_node node, const std::function<void()>& work);
  static Widget& Target(Panel& panel, pugi::xml_node node);

  const Inspector* inspector_;
  std::vector<Panel*> scopes_;
};

}  // namespace engine
