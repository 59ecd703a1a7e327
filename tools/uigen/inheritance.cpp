/*
 * Merges an heir's element into a copy of the base it extends. Inherit lays the heir's attributes
 * over the base's, then works through the heir's children in order: a "set" changes an inherited
 * child, "before" inserts ahead of one, and others replace or join what is there. Later children
 * therefore see the effect of earlier ones. The base itself stays unchanged.
 */
#include "tools/uigen/inheritance.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/uigen/ui_sources.h"

namespace uigen {
namespace {

// A child, by the list that holds it: the panel's own or a group's.
struct Slot {
  // Both members hold only until the list changes, so a slot is looked up afresh for each use.
  std::vector<Element>* siblings = nullptr;
  std::vector<Element>::iterator child;
};

Slot FindSlot(Element& panel, std::string_view name) {
  // Searches depth first and goes down into groups alone; the first match in document order wins.
  for (auto child = panel.children.begin(); child != panel.children.end(); ++child) {
    if (IsWidget(*child) && child->Get("name") == name) return {&panel.children, child};
    if (child->tag != "group") continue;
    if (const Slot slot = FindSlot(*child, name); slot.siblings != nullptr) return slot;
  }
  return {};
}

Slot RequireSlot(Element& panel, std::string_view name, const Element& asker) {
  const Slot slot = FindSlot(panel, name);
  if (slot.siblings == nullptr) asker.Refuse(fmt::format("no inherited child '{}'", name));
  return slot;
}

void Override(Element& target, const Element& changes) {
  // `fill` and an explicit box are two ways to say one thing, so the newer one wins.
  if (changes.Has("fill")) {
    for (const char* name : {"at", "size", "anchor", "stretch"}) target.Take(name);
  } else if (changes.Has("at") || changes.Has("size")) {
    target.Take("fill");
  }
  for (const auto& [name, value] : changes.attributes) target.Set(name, value);
  // Later faults in the merged element are then told where it was last changed.
  target.file = changes.file;
  target.line = changes.line;
}

void ApplySet(Element& component, Element change) {
  const std::string path = change.Take("of");
  const size_t slash = path.find('/');
  Element& child = *RequireSlot(component, path.substr(0, slash), change).child;
  if (slash == std::string::npos) {
    Override(child, change);
    return;
  }
  // One step of the path is used up: "a/b/c" finds a and goes on with "b/c". A "use" keeps the
  // shortened set as its own child, while other elements are searched further at once.
  change.Set("of", path.substr(slash + 1));
  if (child.tag == "use") {
    child.children.push_back(std::move(change));
  } else {
    ApplySet(child, std::move(change));
  }
}

}  // namespace

Element Inherit(const Element& base, const Element& heir) {
  // A panel can be extended by an element of any tag, and the result takes the heir's tag.
  if (base.tag != heir.tag && base.tag != "panel") {
    heir.Refuse(fmt::format("a <{}> cannot extend a <{}>", heir.tag, base.tag));
  }
  Element merged = base;
  merged.tag = heir.tag;
  Override(merged, heir);
  for (Element child : heir.children) {
    if (child.tag == "set") {
      ApplySet(merged, std::move(child));
    } else if (child.Has("before")) {
      // Take also strips "before", so the attribute does not end up in the merged tree.
      const Slot slot = RequireSlot(merged, child.Take("before"), child);
      slot.siblings->insert(slot.child, std::move(child));
    } else {
      // Widgets are simply added. Another child first ousts the one with its tag and name, looked
      // for among the direct children and not inside groups.
      std::erase_if(merged.children, [&](const Element& inherited) {
        return !IsWidget(child) && inherited.tag == child.tag &&
               inherited.Get("name") == child.Get("name");
      });
      merged.children.push_back(std::move(child));
    }
  }
  return merged;
}

}  // namespace uigen
