/*
 * Turns JSON rows into typed templates kept in a map by nId, and offers one bound parser per
 * template for other code to run.
 */
#include "data/config/template_data.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/core/value.h"

namespace quib {
namespace {

using engine::Value;

// Text comes back without quotes and anything else as its JSON, so the number 90 gives "90".
std::string TextOf(const Value& row, std::string_view key) {
  const Value& value = row.At(key);
  return value.IsText() ? value.AsText() : value.ToJson();
}

// Read through the text form, so that 90 and "90" are the same and 90.5 is no number.
uint32_t NumberOf(const Value& row, std::string_view key) {
  const int64_t number = engine::ParseInt64(TextOf(row, key)).value_or(0);
  // A number outside uint32_t becomes 0 instead of wrapping: -1 and 4294967296 both give 0.
  return std::in_range<uint32_t>(number) ? static_cast<uint32_t>(number) : 0;
}

}  // namespace

LevelMapTemplate LevelMapTemplate::FromJson(const Value& row) {
  return {
      .nId = NumberOf(row, "nId"),
      .nWorldId = NumberOf(row, "nWorldId"),
      .sLevelName = TextOf(row, "sLevelName"),
      .sLevelDes = TextOf(row, "sLevelDes"),
      .sLevelPrefabName = TextOf(row, "sLevelPrefabName"),
      .nLevelTime = NumberOf(row, "nLevelTime"),
      .nLevelBonusLifeCnt = NumberOf(row, "nLevelBonusLifeCnt"),
  };
}

WorldMapTemplate WorldMapTemplate::FromJson(const Value& row) {
  return {
      .nId = NumberOf(row, "nId"),
      .sWorldName = TextOf(row, "sWorldName"),
      .sWorldDes = TextOf(row, "sWorldDes"),
      .sWorldUICom = TextOf(row, "sWorldUICom"),
  };
}

template <typename Row>
void MapTemplateData<Row>::Init(std::string_view json) {
  data_.clear();
  const Value document = Value::Parse(json);
  for (const Value& item : document.At("data").Items()) {
    const Row row = Row::FromJson(item);
    // Ids that cannot be read as numbers all become 0, so a second such row fails here as a
    // repeat.
    if (!data_.emplace(row.nId, row).second) item.Fail("this nId is already in the template");
  }
}

// The pointer leads into the map and is valid only until the next Init, which clears it.
template <typename Row>
const Row* MapTemplateData<Row>::GetData(uint32_t nId) const {
  const auto found = data_.find(nId);
  return found == data_.end() ? nullptr : &found->second;
}

// The member bodies are in this source file, so a further row type needs its own instantiation
// here to link.
template class MapTemplateData<LevelMapTemplate>;
template class MapTemplateData<WorldMapTemplate>;

std::array<std::function<void(std::string_view)>, TemplateData::_lstTemplateName.size()>
TemplateData::_lstInitAction() {
  // inst() runs while the array is built, so both tables exist before a parser is called. The
  // order must match _lstTemplateName.
  return {std::bind_front(&LevelMapTemplateData::Init, &LevelMapTemplateData::inst()),
          std::bind_front(&WorldMapTemplateData::Init, &WorldMapTemplateData::inst())};
}

}  // namespace quib
