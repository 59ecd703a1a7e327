// All in the library that asks about the device or the screen.
#include "varnok/device_info.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "varnok/core_extension.h"
#include "varnok/game_util.h"
#include "varnok/text_util.h"

namespace varnok {
namespace {

using engine::Singleton;

constexpr float kRevisedHeight = 1280;
constexpr engine::Vec2 kReferenceScreen{1080, 1920};

std::string Text(const TextValue& value) { return value.ToString(); }

}  // namespace

TextPairs UtilityHttp::DeviceFacts() {
  const auto& device = Singleton<engine::Device>();
  const auto& screen = Singleton<engine::Screen>();
  return {
      {"DeviceId", device.id},
      {"DeviceName", device.name},
      {"DeviceModel", device.model},
      {"ProcessorType", device.processor},
      {"ProcessorCount", Text(device.processorCount)},
      {"MemorySize", Text(device.memoryMegabytes)},
      {"OperatingSystem", device.operatingSystem},
      {"IOSGeneration", ""},
      {"IOSSystemVersion", ""},
      {"IOSVendorIdentifier", ""},
      {"Platform", device.platform},
      {"Language", device.language},
      {"EngineVersion", Text(engine::Settings::kEngineVersion)},
      {"InstallMode", device.installMode},
      {"SandboxType", device.sandboxType},
      {"ScreenWidth", Text(screen.Width())},
      {"ScreenHeight", Text(screen.Height())},
      {"ScreenDPI", Text(device.dotsPerInch)},
      {"ScreenOrientation", device.orientation},
      {"ScreenResolution", ResolutionText()},
      {"UseWifi", Text(device.network == engine::Reachability::LocalNetwork)},
      {"GraphicsDeviceID", Text(device.graphicsId)},
      {"GraphicsDeviceName", device.graphicsName},
      {"GraphicsDeviceType", device.graphicsInterface},
      {"GraphicsDeviceVendor", device.graphicsVendor},
      {"GraphicsDeviceVendorID", Text(device.graphicsVendorId)},
      {"GraphicsDeviceVersion", device.graphicsVersion},
      {"GraphicsMemorySize", Text(device.graphicsMegabytes)},
  };
}

std::string UtilityHttp::ResolutionText() {
  const auto& device = Singleton<engine::Device>();
  return TextUtil::Format("{0} x {1} @ {2}Hz", device.displayWidth, device.displayHeight,
                          device.refreshRate);
}

std::string UtilityHttp::GetDeviceInfo() {
  std::string json = JsonUtils::ConvertDic2Json(DeviceFacts());
  engine::LogInfo("[WebRequest] Request Info : " + json);
  return json;
}

bool GameUtil::IsNetworkReachability() {
  return Singleton<engine::Device>().network != engine::Reachability::NotReachable;
}

int GameUtil::GetVersionInt() {
  return CoreExtension::ToInt32(
      StringUtils::ReplaceAll(Singleton<engine::Settings>().version, ".", ""));
}

engine::Rect GameUtil::GetSafeArea() {
  const auto& screen = Singleton<engine::Screen>();
  return {0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

int GameUtil::ReviseValuesY(int value) {
  return static_cast<int>(static_cast<float>(value) / kRevisedHeight * GetSafeArea().height);
}

engine::Vec2 GameUtil::ConvertSize(engine::Vec2 size) {
  const engine::Vec2 scaled = size * GetSafeArea().Size();
  return {scaled.x / kReferenceScreen.x, scaled.y / kReferenceScreen.y};
}

}  // namespace varnok
