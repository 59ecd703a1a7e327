// The two map templates, which the preload screen parses on worker threads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace engine {
class Value;
}

namespace quib {

struct LevelMapTemplate {
  static LevelMapTemplate FromJson(const engine::Value& row);

  uint32_t nId = 0;
  uint32_t nWorldId = 0;
  std::string sLevelName;
  std::string sLevelDes;
  std::string sLevelPrefabName;
  uint32_t nLevelTime = 0;
  uint32_t nLevelBonusLifeCnt = 0;
};

struct WorldMapTemplate {
  static WorldMapTemplate FromJson(const engine::Value& row);

  uint32_t nId = 0;
  std::string sWorldName;
  std::string sWorldDes;
  std::string sWorldUICom;
};

template <typename Row>
class MapTemplateData {
 public:
  static MapTemplateData& inst() { return engine::Singleton<MapTemplateData>(); }

  // Replaces the rows. Malformed JSON, a missing key or a repeated id throws ContentError and keeps
  // the rows before it. Touches nothing else, so any thread may call it.
  void Init(std::string_view json);
  const Row* GetData(uint32_t nId) const;

 private:
  std::map<uint32_t, Row> data_;
};

using LevelMapTemplateData = MapTemplateData<LevelMapTemplate>;
using WorldMapTemplateData = MapTemplateData<WorldMapTemplate>;

namespace TemplateData {

inline constexpr char TEMPLATE_DIR[] = "Templates/";
inline constexpr std::array _lstTemplateName = {"LevelMapTemplate", "WorldMapTemplate"};

// The parsers, in the order of the names. Ask on the main thread; run them on any.
std::array<std::function<void(std::string_view)>, _lstTemplateName.size()> _lstInitAction();

}  // namespace TemplateData
}  // namespace quib
