/*
 * Cuts a long text into log entries under a header with time and channel, which the first content
 * line follows directly.
 */
#include "varnok/log_util.h"

#include "engine/core/text.h"
#include "varnok/time_util.h"

namespace varnok::LogUtil {

std::vector<std::string> ComposeChunks(std::string_view channel, std::string_view content) {
  constexpr std::size_t kLinesInChunk = 45;
  std::vector chunks{TextUtil::Format(
      "{0}Debug {1},", TimeUtil::FormatLocalNow("yyyy-MM-dd HH:mm:ss:fff "), channel)};
  // Indexes 0 to 45 fill the first chunk; 46 opens the second and 91 the third.
  for (std::size_t index = 0; const std::string_view line : engine::Split(content, '\n')) {
    // The first chunk has one line more.
    if (index > 1 && index % kLinesInChunk == 1) chunks.emplace_back();
    chunks.back().append(line) += '\n';
    ++index;
  }
  return chunks;
}

}  // namespace varnok::LogUtil
