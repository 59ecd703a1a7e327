// The bracket tags of rich texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/tag_parser.h"

namespace quib {

// Adds [br], a line break.
class MyUBBParser : public engine::TagParser {
 public:
  MyUBBParser();
};

namespace TextTool {

std::string FormatUbbColorText(std::string_view text, std::string_view color);
std::string FormatUbbGradientText(std::string_view text, std::string_view color1,
                                  std::string_view color2);
std::string FormatUbbGradientText(std::string_view text, std::string_view color1,
                                  std::string_view color2, std::string_view color3,
                                  std::string_view color4);

}  // namespace TextTool
}  // namespace quib
