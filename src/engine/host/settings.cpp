/*
 * Fills in the game's settings from its JSON resource when the singleton is made; without that
 * resource the header's defaults stand.
 */
#include "engine/host/settings.h"

#include "engine/scene/fields.h"

namespace engine {

Settings::Settings() {
  const auto table = Singleton<Resources>().ReadJson(kFile);
  if (!table) return;
  table->AllowOnly(
      {"productName", "version", "companyName", "identifier", "sortingLayers", "fonts"});
  productName = table->At("productName").AsText();
  version = table->At("version").AsText();
  companyName = table->At("companyName").AsText();
  identifier = table->At("identifier").AsText();
  ReadField(sortingLayers, table->At("sortingLayers"), nullptr);
  ReadField(fonts, table->At("fonts"), nullptr);
  // The default list has one layer, so this fails only when the file's own list is empty.
  if (sortingLayers.empty()) table->Fail("there must be a sorting layer");
}

}  // namespace engine
