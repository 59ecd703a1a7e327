#include "varnok/email_tool.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/engine.h"
#include "engine/host/device.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"

namespace varnok::EmailTool {
namespace {

using engine::Singleton;

std::string Escaped(std::string_view text) {
  constexpr std::string_view kUnreserved = "-._~";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    const bool plain =
        (byte < 0x80 && std::isalnum(byte) != 0) || kUnreserved.find(letter) != std::string::npos;
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

}  // namespace

void OpenMail(std::string_view email, std::string_view subject, std::string_view body) {
  engine::OpenLink(
      fmt::format("mailto:{}?subject={}&body={}", email, Escaped(subject), Escaped(body)));
}

void SendEmailCross(std::string_view email, std::string_view subject, std::string_view body) {
  OpenMail(email, subject.empty() ? EmailSubject() : subject, body.empty() ? EmailBody() : body);
}

std::string EmailSubject() {
  const auto& product = Singleton<engine::Settings>();
  return product.productName + " V" + product.version + " " + Singleton<engine::Device>().model;
}

std::string DeviceReport() {
  const auto& device = Singleton<engine::Device>();
  const auto& screen = Singleton<engine::Screen>();
  return fmt::format(
      "\n---Please don't delete the important info below!---"
      "\nApp version={}\nDevice type={}\nDevice model={}\nDevice os={}\nDevice id={}"
      "\nScreen={}*{}\nLauguage={}",
      Singleton<engine::Settings>().version, device.type, device.model, device.operatingSystem,
      device.id, screen.Width(), screen.Height(), device.language);
}

std::string EmailBody(std::string_view appData) {
  std::string body = DeviceReport();
  if (!appData.empty()) body.append("\nAppData=").append(appData);
  return body + "\n---Please don't delete the important info above!---";
}

}  // namespace varnok::EmailTool
