/*
 * Gathers facts about a Linux machine from system calls, the environment and files under /proc,
 * /sys and /etc, with substitutes for several that cannot be read. ProbeDevice fills in the Device
 * it is given, and ProbeNetwork can also be called alone to refresh the network state. OpenLink
 * checks a link's scheme and then only raises the Device's event, so what follows is up to the
 * listeners.
 */
#include "engine/host/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::array kLinkSchemes{"https://", "http://", "mailto:", "market://"};

// "jp", "kp" and "sp" are not standard, but are what games often call these languages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kLanguages{{
    {"c", "English"},     {"de", "German"},     {"en", "English"},   {"es", "Spanish"},
    {"fr", "French"},     {"it", "Italian"},    {"ja", "Japanese"},  {"jp", "Japanese"},
    {"ko", "Korean"},     {"kp", "Korean"},     {"nl", "Dutch"},     {"pl", "Polish"},
    {"posix", "English"}, {"pt", "Portuguese"}, {"ru", "Russian"},   {"sp", "Spanish"},
    {"sv", "Swedish"},    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"zh", "Chinese"},
}};

// A file that cannot be read counts as empty, so a missing file and a blank one take the same
// fallback in Or.
std::string Contents(const std::string& path) {
  return std::string(Trim(ReadFile(path).value_or("")));
}

// The value in the first line of the form `key <separator> value`.
std::string Entry(std::string_view text, std::string_view key, char separator) {
  for (const std::string_view line : Split(text, '\n')) {
    const size_t at = line.find(separator);
    // Only the first separator splits a line, so a value may contain more of them: `NAME="a=b"`
    // yields `a=b`.
    if (at == std::string_view::npos || Trim(line.substr(0, at)) != key) continue;
    std::string value(Trim(line.substr(at + 1)));
    std::erase(value, '"');
    return value;
  }
  return "";
}

std::string Or(std::string text, std::string_view fallback) {
  return text.empty() ? std::string(fallback) : std::move(text);
}

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty decides, even when its language turns out to be
    // "Unknown"; the later ones are then not tried.
    if (locale != nullptr && *locale != '\0') return LanguageName(locale);
  }
  return "English";
}

// The top speed, not the present one, which an idle machine turns far down.
int ProcessorMegahertz(std::string_view cpuInfo) {
  const auto kilohertz =
      ParseInt(Contents("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
  // The system file counts in kilohertz, so 3600000 gives 3600. Without it the first "cpu MHz"
  // entry serves, its fraction cut off, and 0 stands for neither being found.
  if (kilohertz) return *kilohertz / 1000;
  return static_cast<int>(ParseFloat(Entry(cpuInfo, "cpu MHz", ':')).value_or(0));
}

}  // namespace

void OpenLink(const std::string& link) {
  if (std::none_of(kLinkSchemes.begin(), kLinkSchemes.end(),
                   [&](const char* scheme) { return link.starts_with(scheme); })) {
    LogWarning("Not a link that may be opened: " + link);
    return;
  }
  // The query is kept out of this log line. Without a '?', find gives npos and substr keeps the
  // whole link.
  LogInfo("Opening " + link.substr(0, link.find('?')));
  Singleton<Device>().onOpenLink(link);
}

std::string LanguageName(std::string_view locale) {
  // "ja_JP.UTF-8" is cut to "ja" and "C.UTF-8" to "C"; a bare "fr" has none of these characters
  // and stays whole.
  std::string code(locale.substr(0, locale.find_first_of("_-.@")));
  // Setting the bit 0x20 lowers an ASCII capital, 'J' (0x4A) to 'j' (0x6A), and leaves small
  // letters alone.
  for (char& letter : code) letter = static_cast<char>(letter | ' ');
  for (const auto& [known, name] : kLanguages) {
    if (code == known) return std::string(name);
  }
  return "Unknown";
}

void ProbeDevice(Device& device) {
  utsname system{};
  uname(&system);
  // The name must be set before the id below, which falls back to it when there is no machine id.
  device.name = static_cast<const char*>(system.nodename);
  // The machine's own id is confidential, so only a digest of it is used.
  device.id = fmt::format("{:016x}", std::hash<std::string>{}(
                                         "device " + Or(Contents("/etc/machine-id"), device.name)));
  device.model = Or(Contents("/sys/class/dmi/id/product_name"), "PC");
  device.operatingSystem = fmt::format(
      "{} (Linux {})", Or(Entry(Contents("/etc/os-release"), "PRETTY_NAME", '='), "Unknown"),
      static_cast<const char*>(system.release));
  device.language = SystemLanguage();

  const std::string cpuInfo = Contents("/proc/cpuinfo");
  device.processor =
      Or(Entry(cpuInfo, "model name", ':'), static_cast<const char*>(system.machine));
  device.processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  device.processorMegahertz = ProcessorMegahertz(cpuInfo);
  // The shift turns bytes into units of 1048576: 4194304 pages of 4096 bytes give 16384. The cast
  // comes last, so the byte count itself is never squeezed into an int.
  device.memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
  device.network = ProbeNetwork();
}

Reachability ProbeNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, which has no family to read.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    // Masking both flags and comparing with one asks two things at once: the interface is running,
    // and it is not loopback.
    connected |= (family == AF_INET || family == AF_INET6) &&
                 (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return connected ? Reachability::LocalNetwork : Reachability::NotReachable;
}

}  // namespace engine
