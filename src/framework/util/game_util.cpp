/*
 * Turns colour texts into Color values, scales sizes from the design resolution to the screen, and
 * sets the layers of a whole tree. The colour parsers answer most bad input with white; only a
 * channel that is no integer makes ParseColor throw, by way of Channel.
 */
#include "framework/util/game_util.h"

#include "engine/core/text.h"
#include "engine/host/screen.h"
#include "engine/render/renderer.h"
#include "framework/wiring.h"
#include "varnok/color_util.h"

namespace quib::GameUtil {
namespace {

constexpr Color kWhite;

float Channel(std::string_view text) {
  const std::optional<int> value = ParseInt(text);
  if (!value) throw std::invalid_argument(Format("'{0}' is no colour channel", text));
  // 255 becomes 1 and 128 about 0.502. The cast comes before the division, which would otherwise
  // drop the fraction.
  return static_cast<float>(*value) / 255;
}

}  // namespace

void RecordException(const std::exception& error) {
  Guarded([&] { FrameworkWiring::Get().onCaughtException(error); });
}

Color ParseColor(std::string_view colorStr, char separator) {
  if (colorStr.empty()) {
    engine::LogError(Format("[GameUtil].ParseColor fail, colorStr  '{0}', separator '{1}' ",
                            colorStr, separator));
    return kWhite;
  }
  const std::vector<std::string_view> parts = Split(colorStr, separator);
  // A wrong count, such as the two parts of "255,128", gives white without a log line, unlike an
  // empty text.
  if (parts.size() != 3 && parts.size() != 4) return kWhite;
  return {Channel(parts[0]), Channel(parts[1]), Channel(parts[2]),
          parts.size() == 4 ? Channel(parts[3]) : 1};
}

Color ParseColorByHexadecimal(std::string_view hexadecimalColorStr) {
  if (hexadecimalColorStr.empty()) return kWhite;
  std::string text(hexadecimalColorStr);
  // "ff8000" is parsed as "#ff8000".
  if (text.find('#') == std::string::npos) text.insert(0, "#");
  if (const std::optional<Color> color = varnok::ColorUtil::TryParseHtml(text)) return *color;
  engine::LogError(Format("[GameUtil].ParseColorByHexadecimal fail, color string  '{0}'   ", text));
  return kWhite;
}

Vec2 ConvertSize(Vec2 size) {
  const auto& screen = Singleton<Screen>();
  return {size.x * static_cast<float>(screen.Width()) / kDesignSize.x,
          size.y * static_cast<float>(screen.Height()) / kDesignSize.y};
}

void SetLayer(const Ref<Object>& obj, Layer layer, GameDefine::SortingLayer sortingLayer) {
  if (!obj) return;
  // The enumerator's name serves as the sorting layer's name, so renaming an enumerator changes
  // the layer that the renderers are given.
  const std::string sortingName = EnumName(sortingLayer);
  for (Object* object : obj->Subtree()) {
    object->SetLayer(layer);
    for (const auto& renderer : object->GetAll<Renderer>()) renderer->SetSortingLayer(sortingName);
  }
}

}  // namespace quib::GameUtil
