// The game's general helpers: its own, and those that it shares with the utility library.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/defs/layer_type.h"
#include "framework/engine_names.h"
#include "outside/device_plugin.h"
#include "varnok/fields.h"
#include "varnok/game_util.h"
#include "varnok/json_utils.h"
#include "varnok/log_util.h"
#include "varnok/text_util.h"
#include "varnok/time_util.h"

namespace quib::GameUtil {

using varnok::TextUtil::Format;

using outside::LogToast;
using varnok::LogUtil::Log;
using varnok::LogUtil::LogError;
using varnok::LogUtil::LogErrorFormat;
using varnok::LogUtil::LogException;
using varnok::LogUtil::LogFormat;
using varnok::LogUtil::LogWarning;
using varnok::LogUtil::LogWarningFormat;

using varnok::AssemblyUtil::GetPrivateField;
using varnok::AssemblyUtil::GetPublicField;
using varnok::AssemblyUtil::GetStaticField;
using varnok::AssemblyUtil::GetTypeByName;
using varnok::AssemblyUtil::GetUIURL;
using varnok::AssemblyUtil::SetField;

using varnok::GameUtil::CheckArrayLengthEqual;
using varnok::GameUtil::CombineArray2List;
using varnok::GameUtil::CopyStream;
using varnok::GameUtil::GetDirs;
using varnok::GameUtil::GetIndex;
using varnok::GameUtil::GetSafeArea;
using varnok::GameUtil::isDebugBuild;
using varnok::GameUtil::IsMask;
using varnok::GameUtil::IsNetworkReachability;
using varnok::GameUtil::ReviseValuesY;
using varnok::GameUtil::ScaleVector;
using varnok::GameUtil::V3RotateAround;

using varnok::JsonUtils::ConvertDic2Json;
using varnok::JsonUtils::ConvertKeyValue2Json;

// Hands an exception to the crash reports.
void RecordException(const std::exception& error);

// Runs a callback; after an exception, which is recorded, the result is its type's default.
template <class F>
std::invoke_result_t<F&> TryCatchAction(F&& callback) {
  try {
    return callback();
  } catch (const std::exception& error) {
    RecordException(error);
    return std::invoke_result_t<F&>();
  }
}

// "255,128,0", with an optional fourth number for alpha. Any other count gives white; a part that
// is no integer throws std::invalid_argument.
Color ParseColor(std::string_view colorStr, char separator);
// Three, four, six or eight digits, with or without "#". Anything else gives white.
Color ParseColorByHexadecimal(std::string_view hexadecimalColorStr);

constexpr float GetScaleFactor() { return 1; }
// From design pixels to the window's, each axis by itself.
Vec2 ConvertSize(Vec2 size);

// For the object and all below it.
void SetLayer(const Ref<Object>& obj, Layer layer, GameDefine::SortingLayer sortingLayer);

namespace Time {

inline constexpr int DAY_SECOND = 86400;
inline constexpr int MINUTE_SECOND = 60;

using varnok::TimeUtil::GetMillisecondsByUtcNow;
using varnok::TimeUtil::GetTimeStampByDateTime;
using varnok::TimeUtil::GetTimeStampByNet;
using varnok::TimeUtil::GetTimeStampByUtcNow;
using varnok::TimeUtil::GetTimeStampStrByUtcNow;
using varnok::TimeUtil::GetTimeStr;
using varnok::TimeUtil::GetTimeStrToMMSS;

// In local time.
inline DateTime GetDateTimeByTimeStamp(std::int64_t timeStamp) {
  return varnok::TimeUtil::ToDateTime(timeStamp);
}
inline std::string GetNowDateStr() { return varnok::TimeUtil::FormatLocalNow("yyyyMMdd"); }

}  // namespace Time
}  // namespace quib::GameUtil
