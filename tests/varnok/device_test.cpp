/*
 * Checks what the game reports about the machine it runs on: a JSON text of device facts, and an
 * IP address for each family. The report test sets the network kind on the Device singleton, asks
 * for the report, and compares the log, the keys and some values. The address test uses the real
 * network of the machine, so it accepts that a family has no address, but it needs one for IPv4.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>

#include "engine/core/value.h"
#include "engine/host/device.h"
#include "tests/support/test_engine.h"
#include "varnok/device_info.h"
#include "varnok/web/ip_util.h"

namespace varnok {
namespace {

TEST(DeviceReport, ListsTheFactsInOrderAndLogsThem) {
  const engine::TestEngine engine;
  // Has to be set before the report is made; it is the reason why UseWifi is "False" further down.
  engine::Singleton<engine::Device>().network = engine::Reachability::CarrierData;
  const std::string json = UtilityHttp::GetDeviceInfo();
  // The log must hold the very text that is returned, behind this prefix.
  EXPECT_TRUE(engine.Logged("[WebRequest] Request Info : " + json));

  const engine::Value report = engine::Value::Parse(json);
  std::vector<std::string> keys;
  // Collects the keys in the order in which the report gives them. Comparing whole lists means
  // that a missing, added or moved key fails, so a new fact must be entered below at its own
  // place.
  for (const auto& [key, value] : report.Members()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"DeviceId",
                                            "DeviceName",
                                            "DeviceModel",
                                            "ProcessorType",
                                            "ProcessorCount",
                                            "MemorySize",
                                            "OperatingSystem",
                                            "IOSGeneration",
                                            "IOSSystemVersion",
                                            "IOSVendorIdentifier",
                                            "Platform",
                                            "Language",
                                            "EngineVersion",
                                            "InstallMode",
                                            "SandboxType",
                                            "ScreenWidth",
                                            "ScreenHeight",
                                            "ScreenDPI",
                                            "ScreenOrientation",
                                            "ScreenResolution",
                                            "UseWifi",
                                            "GraphicsDeviceID",
                                            "GraphicsDeviceName",
                                            "GraphicsDeviceType",
                                            "GraphicsDeviceVendor",
                                            "GraphicsDeviceVendorID",
                                            "GraphicsDeviceVersion",
                                            "GraphicsMemorySize"}));
  EXPECT_EQ(report.At("ScreenResolution").AsText(), "1920 x 1080 @ 60Hz");
  // The flag is sent as text with a capital letter, not as a JSON boolean.
  EXPECT_EQ(report.At("UseWifi").AsText(), "False");
  EXPECT_EQ(report.At("IOSGeneration").AsText(), "");
}

TEST(IpUtil, GivesAnAddressOfTheFamilyAsked) {
  // Pairs each family with the constant that inet_pton knows it by.
  for (const auto& [family, kind] :
       {std::pair{IpUtil::ADDRESSFAM::IPv4, AF_INET}, {IpUtil::ADDRESSFAM::IPv6, AF_INET6}}) {
    const std::optional<std::string> address = IpUtil::GetIP(family);
    if (!address || address->empty()) continue;  // This machine has none.
    // Sized for the 16 bytes of an IPv6 address, which leaves room for the 4 of IPv4.
    std::array<unsigned char, sizeof(in6_addr)> parsed{};
    // inet_pton returns 1 only for a well-formed address of the given kind, so an IPv4 address
    // handed out for IPv6 fails here.
    EXPECT_EQ(inet_pton(kind, address->c_str(), parsed.data()), 1) << *address;
  }
  // The loop skips families without an address and would pass if none were ever found, so IPv4 is
  // asked for once more and must give one.
  EXPECT_THAT(IpUtil::GetIP(IpUtil::ADDRESSFAM::IPv4),
              testing::Optional(testing::Not(testing::IsEmpty())));
}

}  // namespace
}  // namespace varnok
