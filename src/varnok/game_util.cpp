#include "varnok/game_util.h"

#include <array>
#include <filesystem>
#include <istream>
#include <ostream>
#include <random>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/scene/object_template.h"
#include "varnok/crypto/bytes.h"
#include "varnok/io_util.h"

namespace varnok::GameUtil {

bool isDebugBuild() { return engine::Engine::Current().Setup().debugBuild; }

// Rodrigues' formula.
Point3 V3RotateAround(Point3 origin, float angle, Point3 point, Point3 axis) {
  const float length = std::hypot(axis.x, axis.y, axis.z);
  if (length == 0) return origin;
  const Point3 k{axis.x / length, axis.y / length, axis.z / length};
  const Point3 v{origin.x - point.x, origin.y - point.y, origin.z - point.z};
  const float cos = std::cos(angle * engine::kDegToRad);
  const float sin = std::sin(angle * engine::kDegToRad);
  const float along = (k.x * v.x + k.y * v.y + k.z * v.z) * (1 - cos);
  return {point.x + v.x * cos + (k.y * v.z - k.z * v.y) * sin + k.x * along,
          point.y + v.y * cos + (k.z * v.x - k.x * v.z) * sin + k.y * along,
          point.z + v.z * cos + (k.x * v.y - k.y * v.x) * sin + k.z * along};
}

std::size_t SystemRandomIndex(std::size_t end) {
  std::random_device entropy;
  return end == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, end - 1)(entropy);
}

void TryCatchAction(const std::function<void()>& callback,
                    const std::function<void(const std::string&)>& failCallBack) {
  try {
    if (callback) callback();
  } catch (const std::exception& error) {
    if (failCallBack) failCallBack(error.what());
  }
}

void CopyStream(std::istream& input, std::ostream& output, int totalLength) {
  constexpr std::streamsize kBufferSize = 2000;
  std::array<char, kBufferSize> buffer{};
  std::streamsize copied = 0;
  do {
    input.read(buffer.data(),
               totalLength > 0 ? std::min(kBufferSize, totalLength - copied) : kBufferSize);
    output.write(buffer.data(), input.gcount());
    copied += input.gcount();
  } while (input.gcount() > 0 && (totalLength < 0 || copied < totalLength));
  output.flush();
}

void PrintByteArray(std::span<const std::uint8_t> bytes) {
  std::string line = "info=";
  for (const int byte : bytes) line += std::to_string(byte) + ",";
  engine::LogInfo(line);
}

std::vector<std::uint8_t> ConvertSbyteArray2byteArray(std::span<const std::int8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

std::string Base64Encode(std::string_view str) { return ToBase64(BytesOf(ToBase64(BytesOf(str)))); }

std::string Base64Decode(std::string_view str) {
  return TextOf(FromBase64(TextOf(FromBase64(str))));
}

void GetDirs(const std::string& dirPath, std::vector<std::string>& dirs, bool searchSubFolder) {
  namespace fs = std::filesystem;
  std::vector<fs::directory_entry> entries(fs::directory_iterator(dirPath), {});
  std::ranges::sort(entries);
  for (const fs::directory_entry& entry : entries) {
    const std::string path = IOUtil::GetRegularPath(entry.path().string());
    const std::size_t assets = path.find("Assets/");
    if (entry.is_regular_file() && path.ends_with(engine::ObjectTemplate::kExtension) &&
        assets != std::string::npos) {
      dirs.push_back(path.substr(assets));
    }
  }
  for (const fs::directory_entry& entry : entries) {
    if (searchSubFolder && entry.is_directory()) GetDirs(entry.path().string(), dirs, true);
  }
}

}  // namespace varnok::GameUtil
