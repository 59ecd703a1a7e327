#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <iosfwd>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/scene/layers.h"

// General helpers. The game's own GameUtil shares those that behave the same in both.
namespace varnok::GameUtil {

bool isDebugBuild();
bool IsNetworkReachability();
// "1.2.3" gives 123.
int GetVersionInt();

// --- The screen, in window pixels ---

engine::Rect GetSafeArea();
// From a screen 1280 high.
int ReviseValuesY(int value);
// From a screen of 1080 by 1920.
engine::Vec2 ConvertSize(engine::Vec2 size);

// --- Geometry ---

struct Point3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

inline engine::Vec2 ScaleVector(engine::Vec2 origin, engine::Vec2 scale) { return origin * scale; }
// Degrees about the z axis, from x towards y.
inline engine::Vec2 V3RotateAround(engine::Vec2 origin, float angle) {
  return origin.Rotated(angle);
}
Point3 V3RotateAround(Point3 origin, float angle, Point3 point = {}, Point3 axis = {0, 0, 1});
inline bool IsMask(engine::LayerMask mask, engine::Layer layer) { return mask.Has(layer); }

// --- Collections ---

// False too when an argument is no collection.
template <typename... Arrays>
bool CheckArrayLengthEqual(const Arrays&... args) {
  if constexpr ((requires { std::size(args); } && ...)) {
    const std::vector<std::size_t> lengths{std::size(args)...};
    return std::ranges::adjacent_find(lengths, std::not_equal_to{}) == lengths.end();
  } else {
    return false;
  }
}

// Each value once, where it first appears.
template <typename T>
std::vector<T> CombineArray2List(const std::vector<std::vector<T>>& srcLists) {
  std::vector<T> all;
  for (const std::vector<T>& list : srcLists) {
    for (const T& item : list) {
      if (std::ranges::find(all, item) == all.end()) all.push_back(item);
    }
  }
  return all;
}

// The default outside the array.
template <typename Array>
std::iter_value_t<decltype(std::begin(std::declval<Array&>()))> GetIndex(const Array& arr,
                                                                         int index) {
  if (index < 0 || index >= std::ssize(arr)) return {};
  return arr[index];
}

// From 0 up to, not including, `end`; not from the game's repeatable random numbers.
std::size_t SystemRandomIndex(std::size_t end);

template <typename T>
std::vector<T>& ListRandom(std::vector<T>& myList) {
  for (T& item : myList) {
    T& other = myList[SystemRandomIndex(myList.size() - 1)];
    if (&other != &item) std::swap(item, other);
  }
  return myList;
}

// Empty for a type that is no enum with names.
template <typename T>
std::vector<std::string> GetEnumStrs() {
  std::vector<std::string> names;
  if constexpr (engine::NamedEnum<T>) {
    for (const engine::Enumerator& member : engine::Enumerators<T>())
      names.emplace_back(member.name);
  }
  return names;
}

template <typename T>
int GetEnumCount() {
  return static_cast<int>(GetEnumStrs<T>().size());
}

// --- Guards that report nowhere else ---

void TryCatchAction(const std::function<void()>& callback,
                    const std::function<void(const std::string&)>& failCallBack = {});

template <typename T>
T TryCatchAction(const std::function<T()>& function) {
  T result{};
  if (function) TryCatchAction(std::function<void()>([&] { result = function(); }), nullptr);
  return result;
}

// --- Bytes, streams and files ---

// A negative `totalLength` copies until the input ends.
void CopyStream(std::istream& input, std::ostream& output, int totalLength);
void PrintByteArray(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ConvertSbyteArray2byteArray(std::span<const std::int8_t> bytes);
// Two rounds of Base64.
std::string Base64Encode(std::string_view str);
std::string Base64Decode(std::string_view str);
// Appends the scene files in `dirPath`, each from the "Assets/" in its path on.
void GetDirs(const std::string& dirPath, std::vector<std::string>& dirs, bool searchSubFolder);

// Of a UTC clock reading.
inline std::int64_t TotalSeconds(const engine::DateTime& dateTime) { return dateTime.ToSeconds(); }

}  // namespace varnok::GameUtil
