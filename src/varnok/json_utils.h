#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/value.h"
#include "varnok/string_utils.h"

namespace varnok {

// A map of texts that keeps its order.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

namespace JsonUtils {

using StringUtils::IsJson;

// One compact object; "" without pairs. Throws std::invalid_argument for a repeated key.
std::string ConvertDic2Json(const TextPairs& jsonDic);
// The same from key, value, key, value, ...; "" for an odd count.
std::string ConvertKeyValue2Json(const std::vector<std::string>& infos);
// Written again with four blanks a level; a text that holds nothing comes back as it is.
std::string ConvertStringToJson(const std::string& str);

// A null value for a malformed text.
engine::Value ParseOrNull(std::string_view json);
// A text as it is, null as "", anything else as its JSON.
std::string TextOf(const engine::Value& value);

}  // namespace JsonUtils
}  // namespace varnok
