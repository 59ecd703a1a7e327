#include "varnok/crypto/zip_utils.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "varnok/crypto/bytes.h"

namespace varnok::ZipUtils {
namespace {

constexpr int kGzipWindowBits = MAX_WBITS + 16;  // The 16 selects the gzip wrapper.
constexpr int kMemoryLevel = 8;
constexpr std::size_t kBlockSize = 8192;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

Bytes RunToEnd(z_stream& stream, ByteView input, int (*step)(z_streamp, int), int flush) {
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  Bytes output;
  std::array<std::uint8_t, kBlockSize> block{};
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = block.data();
    stream.avail_out = kBlockSize;
    status = step(&stream, flush);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw std::invalid_argument("The gzip stream is damaged.");
    }
    output.insert(output.end(), block.begin(), block.end() - stream.avail_out);
  }
  return output;
}

}  // namespace

std::string gzip(std::string_view str) {
  if (str.empty()) return {};
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
               Z_DEFAULT_STRATEGY);
  const StreamGuard guard(&stream, &deflateEnd);
  return ToBase64(RunToEnd(stream, BytesOf(str), &deflate, Z_FINISH));
}

std::string ungzip(std::string_view compressedStr) {
  if (compressedStr.empty()) return {};
  z_stream stream{};
  inflateInit2(&stream, kGzipWindowBits);
  const StreamGuard guard(&stream, &inflateEnd);
  return TextOf(RunToEnd(stream, FromBase64(compressedStr), &inflate, Z_NO_FLUSH));
}

}  // namespace varnok::ZipUtils
