// The part of WidgetBuilder that makes widgets change: with controllers' pages and by transitions.

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/widgets/choreography.h"
#include "engine/widgets/controller.h"
#include "engine/widgets/transition.h"
#include "engine/widgets/widget_builder.h"

namespace engine {
namespace {

// Attributes that the builder reads itself.
bool IsStructural(std::string_view attribute) {
  return attribute == "name" || attribute == "of" || attribute == "source" || attribute == "rides";
}

// Runs `apply` now and at every change of page, for as long as `owner` lives.
void Follow(Controller& controller, Tracked& owner, std::function<void(int page)> apply) {
  // A page change after the owner's death applies nothing; `controller` and `owner` are held by
  // reference, not owned.
  const Action follow{&owner, [&controller, &owner, apply = std::move(apply)]() {
                        if (owner.Alive()) apply(controller.SelectedIndex());
                      }};
  controller.onChanged.Add(follow);
  // The first run sets the state for the page already selected, without waiting for a change.
  follow();
}

// For each page, whether a condition such as "state:on,2" names it.
std::vector<bool> PagesOf(const Controller& controller, std::string_view condition) {
  std::vector<bool> named(controller.PageCount());
  // Without a colon the whole condition is taken as the list of pages. For pages off and on,
  // "state:on" gives {false, true}.
  for (const std::string_view page : Split(Split(condition, ':').back(), ',')) {
    const int index = controller.FindPage(page);
    if (index < 0)
      throw MissingObject(fmt::format(R"(page "{}" of "{}")", page, controller.Name()));
    named[index] = true;
  }
  return named;
}

}  // namespace

Controller& WidgetBuilder::ControllerNamed(std::string_view name) const {
  // Searched from the last scope back, so a controller there hides one of the same name in an
  // earlier scope.
  for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
    if (const Ref<Controller> controller = (*scope)->FindController(name)) return *controller;
  }
  throw MissingObject(fmt::format("controller \"{}\"", name));
}

// Plain attributes are only checked here; the bindings are "show" and names with a dot, such as
// "alpha.state".
void WidgetBuilder::BindPages(Widget& widget, pugi::xml_node node) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "show") {
      for (const std::string_view condition : Words(attribute.value()))
        BindShowing(widget, condition);
    } else if (name.find('.') != std::string_view::npos) {
      BindValues(widget, name, attribute.value());
    } else if (!IsStructural(name)) {
      FindProperty(widget, name);  // Refuses an unknown attribute.
    }
  }
}

void WidgetBuilder::BindValues(Widget& widget, std::string_view attribute,
                               std::string_view values) {
  const std::vector<std::string_view> names = Split(attribute, '.');
  const Property& property = FindProperty(widget, names.front());
  Controller& controller = ControllerNamed(names.back());
  const std::vector<std::string_view> entries = Split(values, '|');
  if (std::ssize(entries) > controller.PageCount()) {
    throw std::invalid_argument(fmt::format("'{}' has more values than pages", attribute));
  }
  // Every page starts with the value the widget has now, so missing and blank entries keep it.
  // With alpha 1 and four pages, "0.5||0" becomes 0.5, 1, 0, 1.
  std::vector<PropertyValue> byPage(controller.PageCount(), property.get(widget));
  for (std::size_t page = 0; page < entries.size(); ++page) {
    if (!Trim(entries[page]).empty()) byPage[page] = Read(widget, property, entries[page]);
  }
  Follow(controller, widget, [&widget, set = property.set, byPage = std::move(byPage)](int page) {
    set(widget, byPage[page]);
  });
}

void WidgetBuilder::BindShowing(Widget& widget, std::string_view condition) {
  Controller& controller = ControllerNamed(Split(condition, ':').front());
  Follow(controller, widget,
         [&widget, shows = PagesOf(controller, condition), hiding = false](int page) mutable {
           // hidingControllers_ counts the conditions that fail, and each binding adds at most
           // one. Equal flags mean a flip: `hiding` false on a page that is not shown adds 1,
           // `hiding` true on a shown page takes it back; otherwise the count is right already.
           if (hiding != shows[page]) return;
           hiding = !hiding;
           widget.hidingControllers_ += hiding ? 1 : -1;
         });
}

void WidgetBuilder::BuildTransition(Panel& panel, pugi::xml_node node) {
  auto choreography = std::make_unique<Choreography>();
  for (const pugi::xml_node track : node.children()) {
    // The transition joins the panel only after its tracks are read, so a "play" on this panel
    // finds transitions built earlier, not this one.
    At(track, [&] { AddTracks(*choreography, panel, track); });
  }
  const std::string_view when = node.attribute("when").value();
  const int times = node.attribute("loop").as_bool() ? Transition::kForever : 1;
  // Set before the choreography is moved into the transition.
  if (when == "shown") choreography->playsWhenShown = times;
  Transition& transition = *panel.transitions_.emplace_back(
      std::make_unique<Transition>(node.attribute("name").value(), std::move(choreography)));
  if (when.empty() || when == "shown") return;

  Controller& controller = ControllerNamed(Split(when, ':').front());
  // Follow runs this at once, so the transition may start while the panel is being built. Going
  // from one named page to another calls Play again.
  Follow(controller, transition, [&transition, times, plays = PagesOf(controller, when)](int page) {
    if (plays[page]) {
      transition.Play(times, 0);
    } else {
      transition.Stop();
    }
  });
}

void WidgetBuilder::AddTracks(Choreography& choreography, Panel& panel, pugi::xml_node track) {
  if (std::string_view(track.name()) != "track") {
    throw std::invalid_argument("a transition holds only <track>");
  }
  Widget& target = Target(panel, track);
  for (const pugi::xml_attribute attribute : track.attributes()) {
    const std::string_view name = attribute.name();
    if (IsStructural(name)) continue;
    const std::vector<Choreography::Key> keys = Choreography::ParseKeys(attribute.value());
    if (name != "play") {
      const Property& property = FindProperty(target, name);
      // The results are dropped: reading each key now brings out a bad value while building, not
      // while playing.
      for (const auto& key : keys) Read(target, property, key.value);
      choreography.AddTrack(target, property, keys);
      continue;
    }
    for (const auto& key : keys) {
      // Only a panel has transitions, so "play" on any other target ends in MissingObject.
      const auto* owner = dynamic_cast<const Panel*>(&target);
      const Ref<Transition> other = owner ? owner->FindTransition(key.value) : nullptr;
      if (!other) throw MissingObject(fmt::format("transition \"{}\"", key.value));
      choreography.AddCue(key.time, {other.Get(), [played = other.Get()] { played->Play(); }},
                          false);
    }
  }
}

}  // namespace engine
