/*
 * Compresses and expands text with zlib, either as gzip data carried in Base64 or as zlib data in
 * raw bytes. Compress and Expand prepare a stream and hand it to RunToEnd, which repeats deflate
 * or inflate until the stream ends. Damaged input throws there; ungzip lets the exception reach
 * the caller, while Inflate turns it into an empty result.
 */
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
  // All input is handed over at once and the rounds only empty the output: 20000 bytes fill two
  // blocks and part of a third.
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = block.data();
    stream.avail_out = kBlockSize;
    status = step(&stream, flush);
    // Input that breaks off early ends here as well: once zlib can make no progress it returns
    // Z_BUF_ERROR, so the loop cannot run forever.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw std::invalid_argument("The compressed stream is damaged.");
    }
    output.insert(output.end(), block.begin(), block.end() - stream.avail_out);
  }
  return output;
}

Bytes Compress(ByteView input, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, kMemoryLevel,
               Z_DEFAULT_STRATEGY);
  // Releases zlib's internal state even when RunToEnd throws.
  const StreamGuard guard(&stream, &deflateEnd);
  return RunToEnd(stream, input, &deflate, Z_FINISH);
}

Bytes Expand(ByteView input, int windowBits) {
  z_stream stream{};
  inflateInit2(&stream, windowBits);
  const StreamGuard guard(&stream, &inflateEnd);
  return RunToEnd(stream, input, &inflate, Z_NO_FLUSH);
}

}  // namespace

std::string gzip(std::string_view str) {
  // Empty text stays empty instead of becoming a gzip stream without content, and ungzip mirrors
  // this.
  return str.empty() ? "" : ToBase64(Compress(BytesOf(str), kGzipWindowBits));
}

std::string ungzip(std::string_view compressedStr) {
  return compressedStr.empty() ? "" : TextOf(Expand(FromBase64(compressedStr), kGzipWindowBits));
}

// MAX_WBITS alone selects the zlib wrapper, so this output goes with Inflate and not with ungzip.
std::string Deflate(std::string_view bytes) { return TextOf(Compress(BytesOf(bytes), MAX_WBITS)); }

std::optional<std::string> Inflate(std::string_view stream) {
  try {
    return TextOf(Expand(BytesOf(stream), MAX_WBITS));
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

}  // namespace varnok::ZipUtils
