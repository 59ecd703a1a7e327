#pragma once

#include <string>
#include <string_view>

namespace varnok::EmailTool {

// Hands a "mailto:" link to the system, which may or may not have a mail program.
void OpenMail(std::string_view email, std::string_view subject, std::string_view body);
// The same, with EmailSubject for an empty subject and EmailBody for an empty body.
void SendEmailCross(std::string_view email, std::string_view subject, std::string_view body);

// The product, its version and the device's model.
std::string EmailSubject();
// Facts about the device under a line that asks to keep them.
std::string DeviceReport();
// The report, then `appData` if there is any, then a closing line.
std::string EmailBody(std::string_view appData = "");

}  // namespace varnok::EmailTool
