/*
 * Builds a widget tree from XML by recursion: BuildPanel fills a panel, BuildChild adds one child
 * and goes deeper for inline panels and groups. Attributes reach widgets through Apply and Read,
 * which lets the inspector see each value before it is set. scopes_ holds the panels under
 * construction, innermost last. At wraps the work on an element so that a failure carries its
 * place.
 */
#include "engine/widgets/widget_builder.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/value.h"
#include "engine/widgets/button.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/graph.h"
#include "engine/widgets/group.h"
#include "engine/widgets/list.h"
#include "engine/widgets/loader.h"
#include "engine/widgets/progress_bar.h"

namespace engine {
namespace {

constexpr Vec2 kDefaultComponentSize{1280, 720};

Widget& NewOfKind(std::string_view kind) {
  if (kind == "panel") return NewWidget<Panel>();
  if (kind == "button") return NewWidget<Button>();
  if (kind == "progress") return NewWidget<ProgressBar>();
  if (kind == "slider") return NewWidget<Slider>();
  if (kind == "list") return NewWidget<List>();
  if (kind == "image") return NewWidget<Image>();
  if (kind == "label") return NewWidget<Label>();
  if (kind == "rich") return NewWidget<RichLabel>();
  if (kind == "graph") return NewWidget<Graph>();
  if (kind == "loader") return NewWidget<Loader>();
  if (kind == "group") return NewWidget<Group>();
  // At turns this into a ContentError when the element is built inside it.
  throw std::invalid_argument(fmt::format("<{}> does not belong here", kind));
}

Widget& NewChild(pugi::xml_node node) {
  if (std::string_view(node.name()) != "use") return NewOfKind(node.name());
  // Only the first and last parts count: "shop/icon" asks for "icon" in "shop".
  const std::vector<std::string_view> path = Split(node.attribute("of").value(), '/');
  const Ref<Panel> made = UiPackages().Create(path.front(), path.back());
  if (!made) throw MissingObject(node.attribute("of").value());
  return *made;
}

bool Has(pugi::xml_node node, const char* attribute) { return !node.attribute(attribute).empty(); }

}  // namespace

void WidgetBuilder::At(pugi::xml_node node, const std::function<void()>& work) {
  const auto placed = [&](const std::exception& error) {
    // A source of "menu.xml:12" gives the place menu.xml and 12; a number that cannot be read
    // becomes 0. Exceptions of types not caught below pass through unchanged.
    const std::vector<std::string_view> place = Split(node.attribute("source").value(), ':');
    return ContentError(Origin::At(place.front(), ParseInt(place.back()).value_or(0)),
                        error.what());
  };
  try {
    work();
  } catch (const std::invalid_argument& error) {
    throw placed(error);
  } catch (const MissingObject& error) {
    throw placed(error);
  }
}

Widget& WidgetBuilder::Target(Panel& panel, pugi::xml_node node) {
  // Without `of`, the change is meant for the panel itself.
  if (!Has(node, "of")) return panel;
  const Ref<Widget> target = panel.FindChild(node.attribute("of").value());
  if (!target) throw MissingObject(fmt::format("child \"{}\"", node.attribute("of").value()));
  return *target;
}

Panel& WidgetBuilder::Build(pugi::xml_node root, Packages::Factory factory,
                            const Inspector& inspector) {
  auto& panel = dynamic_cast<Panel&>(factory ? AdoptWidget(factory()) : NewOfKind(root.name()));
  try {
    WidgetBuilder builder(inspector);
    At(root, [&] {
      // Set ahead of the attributes, so that a size given on the root replaces it.
      panel.SetSize(kDefaultComponentSize);
      builder.Apply(panel, root, PlacementProperties());
      builder.BuildPanel(panel, root);
    });
  } catch (...) {
    // The table of live widgets owns the panel by now, so a half-built one has to be disposed of
    // or it would stay there.
    panel.Dispose();
    throw;
  }
  return panel;
}

void WidgetBuilder::BuildPanel(Panel& panel, pugi::xml_node node) {
  // Lets ControllerNamed find this panel's controllers as well as those of the panels around it. A
  // failure skips the pop, but the builder is then discarded with it.
  scopes_.push_back(&panel);
  // Controllers come first because the children's page bindings look them up by name.
  for (const pugi::xml_node element : node.children("controller")) {
    At(element, [&] {
      Controller& controller = panel.AddController(element.attribute("name").value(),
                                                   element.attribute("pages").value());
      if (Has(element, "page")) controller.Select(element.attribute("page").value());
    });
  }
  BuildChildren(panel, node, nullptr);
  // The <set> elements find their targets by name, so the children must already exist.
  ApplyChanges(panel, node);
  Apply(panel, node, ContentProperties());
  BindPages(panel, node);
  if (auto* list = dynamic_cast<List*>(&panel)) list->Arrange();
  // Transitions are built once the children and the panel's own properties are in place.
  for (const pugi::xml_node element : node.children("transition")) {
    At(element, [&] { BuildTransition(panel, element); });
  }
  scopes_.pop_back();
  // An inline panel gets these calls before the panel that holds it, since its BuildPanel returns
  // first.
  panel.OnConstruct();
  panel.OnBuilt();
}

void WidgetBuilder::BuildChildren(Panel& panel, pugi::xml_node holder, Group* group) {
  for (const pugi::xml_node node : holder.children()) {
    const std::string_view tag = node.name();
    const bool builtElsewhere = tag == "controller" || tag == "transition" || tag == "set";
    // BuildPanel handles these three tags for a panel. Inside a group they are passed on and
    // NewOfKind rejects them, so a misplaced <controller> is an error and is not silently ignored.
    if (group || !builtElsewhere) At(node, [&] { BuildChild(panel, node, group); });
  }
}

void WidgetBuilder::BuildChild(Panel& panel, pugi::xml_node node, Group* group) {
  Widget& child = NewChild(node);
  child.name = node.attribute("name").value();
  // Set before AddChild, so the group is known when the child gets its parent.
  child.homeGroup_ = group;
  panel.AddChild(child);
  // Needs the parent, because without one sizes are measured against the stage's root.
  Place(child, node);

  auto* inner = dynamic_cast<Panel*>(&child);
  // An inline panel's elements are its content. A <use> was already built from its package, so
  // here it can only be adjusted.
  if (inner && std::string_view(node.name()) != "use") {
    BuildPanel(*inner, node);
  } else {
    // Members of a group become children of the same panel; the group is only recorded as their
    // home.
    if (auto* members = dynamic_cast<Group*>(&child)) {
      BuildChildren(panel, node, members);
    } else if (node.find_child(
                   [&](auto held) { return !inner || held.name() != std::string("set"); })) {
      throw std::invalid_argument(inner ? "another component holds only <set> here"
                                        : "this kind of widget holds no elements");
    }
    Apply(child, node, ContentProperties());
    if (inner) ApplyChanges(*inner, node);
    BindPages(child, node);
  }

  auto* bar = dynamic_cast<ProgressBar*>(&panel);
  if (bar && node.attribute("rides").as_bool()) bar->AddRider(child);
  child.OnPlaced();
}

void WidgetBuilder::Place(Widget& widget, pugi::xml_node node) {
  const std::string_view tag = node.name();
  // A used component is left out because it brings its own size. A group or inline panel without
  // `size` or `fill` covers its frame.
  const bool holdsChildren = tag == "group" || (tag != "use" && dynamic_cast<Panel*>(&widget));
  const bool sized = Has(node, "size") || Has(node, "fill");
  if (holdsChildren && !sized) FindProperty(widget, "fill").set(widget, Borders{});
  if (auto* label = dynamic_cast<Label*>(&widget); label && !sized) {
    label->SetAutoSize(AutoSize::Both);
  }
  // A default that the attributes applied next may replace.
  widget.anchor = {0.5f, 0.5f};
  Apply(widget, node, PlacementProperties());
  // Comes after Apply, when the size and anchor are settled.
  if (!Has(node, "at") && !Has(node, "fill")) FindProperty(widget, "at").set(widget, Vec2{});
}

void WidgetBuilder::ApplyChanges(Panel& panel, pugi::xml_node node) {
  for (const pugi::xml_node change : node.children("set")) {
    At(change, [&] {
      Widget& target = Target(panel, change);
      Apply(target, change, PlacementProperties());
      Apply(target, change, ContentProperties());
      BindPages(target, change);
    });
  }
}

void WidgetBuilder::Apply(Widget& widget, pugi::xml_node node,
                          std::span<const Property> properties) {
  // The order of the property table decides what is set first, not the order of attributes in the
  // element. Attributes that match no property in this table are passed over, which lets placement
  // and content be applied in separate passes.
  for (const Property& property : properties) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (property.name != attribute.name() || !property.appliesTo(widget)) continue;
      property.set(widget, Read(widget, property, attribute.value()));
    }
  }
}

PropertyValue WidgetBuilder::Read(Widget& widget, const Property& property, std::string_view text) {
  PropertyValue value = property.Parse(text);
  // The pointer is to Build's argument and is valid because the builder does not outlive that
  // call. The function itself may be empty, hence the test.
  if (*inspector_) (*inspector_)(widget, property, value);
  return value;
}

}  // namespace engine
