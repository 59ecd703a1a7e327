// A package is checked by building each of its components with the engine's own builder, so the
// compiler and the game cannot disagree about the format.

#include <fmt/format.h>

#include <set>

#include "engine/core/text.h"
#include "engine/resources/resources.h"
#include "engine/widgets/package.h"
#include "engine/widgets/widget_builder.h"
#include "tools/content/lang_table.h"
#include "tools/content/steps.h"
#include "tools/uigen/ui_sources.h"

namespace content {
namespace {

using Names = std::set<std::string, std::less<>>;
using uigen::Element;

constexpr std::string_view kScheme = "ui://";

std::string PackagePath(const std::string& name) { return "UI/" + name; }

// The elements that are no widgets; the builder knows the attributes of the others.
void CheckOwnAttributes(const Element& element) {
  // Only the tags listed here are checked. An element with another tag passes untouched, so a new
  // tag that the builder does not handle needs its own row or a misspelt attribute in it goes
  // unnoticed at this step.
  const std::map<std::string, Names> known{
      {"package", {"id", "uses"}},
      {"picture", {"name", "src"}},
      {"controller", {"name", "pages", "page"}},
      {"transition", {"name", "when", "loop"}},
      {"alias", {"name", "of"}},
  };
  const auto names = known.find(element.tag);
  if (names == known.end()) return;
  for (const auto& [name, value] : element.attributes) {
    if (!names->second.contains(name)) {
      element.Refuse(fmt::format("a <{}> has no attribute '{}'", element.tag, name));
    }
  }
}

// Readies an element for the builder, and notes the packages that it refers to.
void Prepare(Element& element, Names& needs) {
  CheckOwnAttributes(element);
  // The part before the slash names the package, so of="common/close" notes "common". An address
  // without a slash notes its whole text, which CompilePackage drops again unless a package has
  // that name.
  if (element.tag == "use") needs.emplace(engine::Split(element.Get("of"), '/').front());
  for (const auto& [name, value] : element.attributes) {
    for (std::size_t at = value.find(kScheme); at != std::string::npos;
         at = value.find(kScheme, at)) {
      at += kScheme.size();
      needs.insert(value.substr(at, value.find('/', at) - at));
    }
  }
  // Children come before the erasure below, so an alias still has its attributes checked and its
  // packages noted, although it does not reach the compiled package.
  for (Element& child : element.children) Prepare(child, needs);
  std::erase_if(element.children, [](const Element& child) { return child.tag == "alias"; });
  // Set last: added before the check above, "source" would be refused as an unknown attribute of a
  // controller or transition, and the loop over the attributes would have its container changed
  // under it.
  element.Set("source", fmt::format("{}:{}", element.file, element.line));
}

std::string CompilePackage(const uigen::UiSources& sources, const uigen::PackageSource& package) {
  CheckOwnAttributes(package.manifest);
  Element compiled{"package", {{"name", package.name}, {"id", package.id}}, {}, {}};
  // Pictures do not pass through Prepare, so they carry no "source" and add nothing to the needs.
  for (const Element& picture : package.pictures) {
    CheckOwnAttributes(picture);
    if (!engine::LoadAsset<engine::Sprite>(picture.Get("src"))) {
      picture.Refuse(fmt::format("unknown sprite '{}'", picture.Get("src")));
    }
    compiled.children.push_back(picture);
  }
  Names needs;
  for (const auto& [name, component] : package.components) {
    // The item holds a copy of the component's tree. Prepare erases and adds in that copy, and the
    // sources stay whole for the lookups that CheckValue makes later.
    Element item{"component", {{"name", name}}, {component.root}, {}};
    if (!component.id.empty()) item.Set("id", component.id);
    Prepare(item.children.front(), needs);
    compiled.children.push_back(std::move(item));
  }
  // What remains are other packages that the sources really have. A package does not need itself,
  // and a name that is no package is dropped here without complaint.
  std::erase_if(needs, [&](const std::string& need) {
    return need == package.name || !sources.Packages().contains(need);
  });
  // The set is sorted and free of duplicates, so the same sources give the same text whatever
  // order the references came in.
  compiled.Set("needs", fmt::format("{}", fmt::join(needs, " ")));
  return uigen::ToXml(compiled);
}

// Gathers the keys of the English tables beside all the source folders into one set, so a
// component may use a key from another folder's table. A folder without such a table adds nothing.
Names LanguageKeys(const uigen::UiSources& sources) {
  Names keys;
  for (const std::filesystem::path& folder : sources.Folders()) {
    const std::filesystem::path english = folder.parent_path() / kEnglishSource;
    if (!std::filesystem::exists(english)) continue;
    for (const LangEntry& entry : ReadLangFile(english)) keys.insert(entry.key);
  }
  return keys;
}

void CheckValue(const uigen::UiSources& sources, const Names& keys, engine::Widget& widget,
                const engine::Property& property, const engine::PropertyValue& value) {
  using Type = engine::Property::Type;
  // Values that are not strings, and empty strings, name nothing that could be missing.
  const auto* text = std::get_if<std::string>(&value);
  if (!text || text->empty()) return;
  // Text that does not have the form of a key is taken as literal wording and passes.
  if (property.type == Type::Text && engine::IsLanguageKey(*text) && !keys.contains(*text)) {
    throw std::invalid_argument(fmt::format("unknown text key '{}'", *text));
  }
  if (property.type == Type::Address) {
    const bool component = property.name != "src" && text->starts_with(kScheme) &&
                           sources.Find(text->substr(kScheme.size())) != nullptr;
    if (!component && !engine::LoadAsset<engine::Sprite>(engine::UiPackages().SpriteAt(*text))) {
      throw std::invalid_argument(fmt::format("unknown sprite or item '{}'", *text));
    }
  }
  // Pages are known only to the widget; the throwaway one may as well try them.
  if (property.name == "pages") property.set(widget, value);
}

void CheckComponents(Build& build, const uigen::UiSources& sources) {
  const Names keys = LanguageKeys(sources);
  const auto inspect = [&](auto&&... given) { CheckValue(sources, keys, given...); };
  // A fault shows again in everything that is made of its component.
  Names reported;
  for (const auto& [packageName, source] : sources.Packages()) {
    // Borrowed packages are neither written nor checked in this step, but CompileUi still loads
    // them, since other packages may refer to them.
    if (source.borrowed) continue;
    const auto package = engine::RequireAsset<engine::Package>(PackagePath(packageName));
    for (const auto& component : package->components) {
      build.Try("ui/" + packageName + "/package.xml", [&] {
        try {
          // The widget is built only so that inspect sees its properties, and is disposed of at
          // once.
          engine::WidgetBuilder::Build(component.second, nullptr, inspect).Dispose();
        } catch (const engine::ContentError& error) {
          // The message is the key: the first fault with a given text goes on to Try, and later
          // ones with the same text are swallowed. Faults whose texts differ are each reported.
          if (reported.insert(error.what()).second) throw;
        }
      });
    }
  }
}

}  // namespace

void CompileUi(Build& build) {
  build.Try("ui/styles.xml", [&] {
    try {
      const uigen::UiSources sources(build.SourcePath("ui"));
      for (const auto& [name, package] : sources.Packages()) {
        if (package.borrowed) continue;
        build.Write(PackagePath(name) + ".xml", CompilePackage(sources, package));
      }
      // Every package is loaded before any component is checked, because a component may refer to
      // a package that comes later in the order, and CheckValue resolves sprites through the
      // loaded packages.
      for (const auto& [name, package] : sources.Packages()) {
        engine::UiPackages().Load(PackagePath(name));
      }
      CheckComponents(build, sources);
    } catch (const uigen::SourceError& error) {
      // The fault keeps the file and line of the source element, now as the ContentError that the
      // content tools use.
      throw engine::ContentError(engine::Origin::At(error.file, error.line), error.reason);
    }
  });
}

}  // namespace content
