#pragma once

#include "varnok/email_tool.h"

// The feedback mail. Unlike the library's, it sends an empty subject or body as it is.
namespace quib::EmailTool {

using varnok::EmailTool::EmailSubject;

inline std::string EmailBody() { return varnok::EmailTool::DeviceReport(); }

inline void SendEmailCross(std::string_view email, std::string_view subject,
                           std::string_view body) {
  varnok::EmailTool::OpenMail(email, subject, body);
}

}  // namespace quib::EmailTool
