/*
 * Builds the colour tags that wrap a text, and teaches the tag parser the line break.
 */
#include "framework/window/text_tool.h"

#include <fmt/format.h>

namespace quib {

MyUBBParser::MyUBBParser() {
  AddTag("br", [](std::string_view tag, bool closing, std::string_view /*argument*/) {
    // Only the opening tag gives output, so a closing one adds no second break.
    return closing ? "" : fmt::format("<{}>", tag);
  });
}

namespace TextTool {

std::string FormatUbbColorText(std::string_view text, std::string_view color) {
  // The numbered places let the colour come first: "hi" and "red" give [color=red]hi[/color].
  return fmt::format("[color={1}]{0}[/color]", text, color);
}

std::string FormatUbbGradientText(std::string_view text, std::string_view color1,
                                  std::string_view color2) {
  // The pair is repeated to fill the four colours: A and B become A,B,A,B.
  return FormatUbbGradientText(text, color1, color2, color1, color2);
}

std::string FormatUbbGradientText(std::string_view text, std::string_view color1,
                                  std::string_view color2, std::string_view color3,
                                  std::string_view color4) {
  return fmt::format("[color={1},{2},{3},{4}]{0}[/color]", text, color1, color2, color3, color4);
}

}  // namespace TextTool
}  // namespace quib
