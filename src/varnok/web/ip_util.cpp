#include "varnok/web/ip_util.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <set>

namespace varnok::IpUtil {
namespace {

bool SupportsIPv6() {
  const int probe = socket(AF_INET6, SOCK_DGRAM, 0);
  if (probe >= 0) close(probe);
  return probe >= 0;
}

std::string AddressText(const sockaddr& address) {
  const void* raw = &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
  if (address.sa_family == AF_INET6)
    raw = &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
  std::array<char, INET6_ADDRSTRLEN> text{};
  inet_ntop(address.sa_family, raw, text.data(), text.size());
  return text.data();
}

}  // namespace

std::optional<std::string> GetIP(ADDRESSFAM Addfam) {
  const int family = Addfam == ADDRESSFAM::IPv6 ? AF_INET6 : AF_INET;
  if (family == AF_INET6 && !SupportsIPv6()) return std::nullopt;

  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return "";
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, &freeifaddrs);

  std::string result;
  std::set<std::string> interfaces;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != family) continue;
    if (interfaces.insert(entry->ifa_name).second) result = AddressText(*entry->ifa_addr);
  }
  return result;
}

}  // namespace varnok::IpUtil
