#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(Reachability, NotReachable, CarrierData, LocalNetwork);

// Facts about the machine: Singleton<Device>(). As made it is one fixed, capable device, which is
// what scripts and tests play on; a real run fills it in with ProbeDevice.
struct Device {
  std::string id = "0000000000000000";
  std::string name = "Virtual device";
  std::string model = "Virtual";
  std::string type = "Desktop";
  std::string platform = "Linux";
  std::string operatingSystem = "Linux";
  std::string installMode = "SourceBuild";
  std::string sandboxType = "None";
  // In English: "English", "French", "Japanese" and so on, or "Unknown".
  std::string language = "English";

  std::string processor = "Virtual processor";
  int processorCount = 4;
  int processorMegahertz = 2400;
  int memoryMegabytes = 8192;

  // The display, not the window: that is the Screen.
  int displayWidth = 1920;
  int displayHeight = 1080;
  int refreshRate = 60;
  float dotsPerInch = 96;
  std::string orientation = "Landscape";

  std::string graphicsName = "None";
  std::string graphicsInterface = "None";
  std::string graphicsVendor = "None";
  std::string graphicsVersion = "None";
  int graphicsId = 0;
  int graphicsVendorId = 0;
  int graphicsMegabytes = 0;

  Reachability network = Reachability::LocalNetwork;

  // Raised by OpenLink. In a real run the host listens, and hands the link to the desktop.
  Event<const std::string&> onOpenLink;
};

// Opens a web, store or mail link; anything else is refused with a warning.
void OpenLink(const std::string& link);

// The English name of the language of a code or locale such as "fr" or "ja_JP.UTF-8".
std::string LanguageName(std::string_view locale);

// Reads the facts of this machine, all but those of display and graphics, which need a window.
void ProbeDevice(Device& device);
Reachability ProbeNetwork();

}  // namespace engine
