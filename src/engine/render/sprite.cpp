/*
 * Reads the JSON index of an art file into a sheet and hands out single sprites from it. Both
 * public functions get the sheet through the resource cache, so an index is parsed once for as
 * long as its sheet stays cached. Pixels are not touched here; a sprite only carries the name of
 * its page.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/resources/resources.h"

namespace engine {
namespace {

// The sprites of one art file.
struct SpriteSheet {
  static Asset<SpriteSheet> Load(const std::string& path);

  std::map<std::string, Sprite> sprites;
};

Asset<SpriteSheet> SpriteSheet::Load(const std::string& path) {
  const Resources& resources = Singleton<Resources>();
  const std::string file =
      std::string(Sprite::kFolder) + path + std::string(Sprite::kIndexExtension);
  const auto location = resources.Locate(file);
  const auto index = resources.ReadJson(file);
  if (!location || !index) return nullptr;

  // The page names are built on the located path, so pages are looked for in the same resource
  // folder as their index.
  const std::string stem = location->substr(0, location->size() - Sprite::kIndexExtension.size());
  auto sheet = std::make_shared<SpriteSheet>();
  for (const auto& [id, entry] : index->Members()) {
    Sprite sprite;
    sprite.name = path + "/";
    sprite.name += id;
    sprite.size = entry.At("size").AsVec2();
    sprite.pivot = entry.At("pivot").AsVec2();
    const auto& slice = entry.At("slice").Items();
    sprite.slice = {slice.at(0).AsFloat(), slice.at(1).AsFloat(), slice.at(2).AsFloat(),
                    slice.at(3).AsFloat()};
    sprite.page = stem + "." + std::to_string(entry.At("page").AsInt());
    sprite.placeInPage = entry.At("at").AsVec2();
    sprite.abuts = entry.At("abuts").AsBool();
    sprite.opaque = entry.At("opaque").AsBool();
    // The key is the full name, the same string that a caller passes to load the sprite.
    sheet->sprites.emplace(sprite.name, sprite);
  }
  return sheet;
}

}  // namespace

std::vector<std::string> Sprite::PagesOf(const std::string& artFile) {
  std::vector<std::string> pages;
  if (const auto sheet = LoadAsset<SpriteSheet>(artFile)) {
    for (const auto& [name, sprite] : sheet->sprites) {
      // Many sprites share a page, so a page already listed is skipped.
      if (std::ranges::find(pages, sprite.page) == pages.end()) pages.push_back(sprite.page);
    }
  }
  return pages;
}

Asset<Sprite> Sprite::Load(const std::string& path) {
  // "a/b/c" is looked up in the sheet "a/b". A path without a slash finds nothing, since every
  // name in a sheet holds one.
  const auto sheet = LoadAsset<SpriteSheet>(path.substr(0, path.rfind('/')));
  if (!sheet) return nullptr;
  const auto found = sheet->sprites.find(path);
  // The sprite is copied out, so holding it does not keep the whole sheet in use.
  return found == sheet->sprites.end() ? nullptr : std::make_shared<Sprite>(found->second);
}

}  // namespace engine
