/*
 * Encrypts text to Base64 and back with AES-128 or DES, and XORs bytes with a repeating code.
 * Encrypt and Decrypt convert between text and bytes around RunCbc, which does the work for both
 * ciphers in both directions. encryptWithAES and decryptWithAES sit on top, derive the key from a
 * pass phrase and take a phrase or vector that is not given from the settings.
 */
#include "varnok/crypto/ciphers.h"

#include <mbedtls/cipher.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "varnok/crypto/md5_util.h"
#include "varnok/settings.h"

namespace varnok {
namespace {

Bytes RunCbc(mbedtls_cipher_type_t type, mbedtls_operation_t operation, ByteView key, ByteView iv,
             ByteView input) {
  mbedtls_cipher_context_t context;
  mbedtls_cipher_init(&context);
  // Frees the context on every way out, the throws below included. It follows the init call, so
  // the context can be freed even if setup fails.
  const std::unique_ptr<mbedtls_cipher_context_t, decltype(&mbedtls_cipher_free)> release(
      &context, &mbedtls_cipher_free);

  // Setup must come first, since key and padding are stored in the context it prepares. The key
  // length is passed in bits, 128 for 16 bytes, and a length that does not fit the cipher fails
  // here.
  if (mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(type)) != 0 ||
      mbedtls_cipher_setkey(&context, key.data(), static_cast<int>(key.size() * 8), operation) !=
          0 ||
      mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7) != 0) {
    throw std::invalid_argument("The cipher key has the wrong size.");
  }
  const std::size_t block = mbedtls_cipher_get_block_size(&context);
  if (iv.size() != block) throw std::invalid_argument("The cipher vector has the wrong size.");

  // PKCS #7 adds between one byte and a whole block, so one extra block is enough: 16 bytes of AES
  // input give 32. Decryption gives less, and the resize below cuts off the rest.
  Bytes output(input.size() + block);
  std::size_t length = 0;
  // When decrypting, this fails for input that is not a whole number of blocks and for padding
  // that does not fit.
  if (mbedtls_cipher_crypt(&context, iv.data(), iv.size(), input.data(), input.size(),
                           output.data(), &length) != 0) {
    throw std::invalid_argument("The cipher text is damaged or the key is wrong.");
  }
  output.resize(length);
  return output;
}

std::string Encrypt(mbedtls_cipher_type_t type, std::string_view text, ByteView key, ByteView iv) {
  return ToBase64(RunCbc(type, MBEDTLS_ENCRYPT, key, iv, BytesOf(text)));
}

std::string Decrypt(mbedtls_cipher_type_t type, std::string_view text, ByteView key, ByteView iv) {
  return TextOf(RunCbc(type, MBEDTLS_DECRYPT, key, iv, FromBase64(text)));
}

Bytes KeyFromPassPhrase(const std::optional<std::string>& phrase) {
  // MD5 turns a phrase of any length into the 16 bytes that AES-128 needs. Only an absent phrase
  // selects the default; an empty one has no digest, and the empty key put in its place makes
  // RunCbc throw.
  return MD5Util::MD5Byte(phrase ? *phrase : AesUtil::KEY()).value_or(Bytes{});
}

}  // namespace

namespace AesUtil {

std::string KEY() { return Setting("aesKey"); }
std::string IV() { return Setting("aesIv"); }

std::string AESEncrypt(std::string_view text, ByteView password, std::string_view iv) {
  return Encrypt(MBEDTLS_CIPHER_AES_128_CBC, text, password, BytesOf(iv));
}

std::string AESDecrypt(std::string_view text, ByteView password, std::string_view iv) {
  return Decrypt(MBEDTLS_CIPHER_AES_128_CBC, text, password, BytesOf(iv));
}

std::string encryptWithAES(std::string_view message, const std::optional<std::string>& key,
                           const std::optional<std::string>& iv) {
  if (message.empty()) return {};
  return AESEncrypt(message, KeyFromPassPhrase(key), iv ? *iv : IV());
}

std::string decryptWithAES(std::string_view message, const std::optional<std::string>& key,
                           const std::optional<std::string>& iv) {
  if (message.empty()) return {};
  // Plain text passes through here: "hello" has five symbols, no multiple of four, so FromBase64
  // throws and the message is returned as it came. A key or vector of the wrong size ends the same
  // way.
  try {
    return AESDecrypt(message, KeyFromPassPhrase(key), iv ? *iv : IV());
  } catch (const std::invalid_argument&) {
    return std::string(message);
  }
}

}  // namespace AesUtil

namespace DESUtil {

std::string DESEncrypt(std::string_view inputString, ByteView key, ByteView iv) {
  return Encrypt(MBEDTLS_CIPHER_DES_CBC, inputString, key, iv);
}

std::string DESDecrypt(std::string_view inputString, ByteView key, ByteView iv) {
  return Decrypt(MBEDTLS_CIPHER_DES_CBC, inputString, key, iv);
}

}  // namespace DESUtil

namespace EncryptionUtil {

void GetSelfXorBytes(std::span<std::uint8_t> bytes, ByteView code, int length) {
  // An empty code would mean a remainder by zero in the loop.
  if (code.empty()) throw std::invalid_argument("Code length is invalid.");
  const std::size_t count =
      length < 0 ? bytes.size() : std::min(bytes.size(), static_cast<std::size_t>(length));
  // With a code of 3 bytes, byte 4 meets code[1]. Counting starts at the first byte given, so data
  // treated in pieces matches data treated whole only if each piece starts at a multiple of the
  // code's length.
  for (std::size_t i = 0; i < count; ++i) bytes[i] ^= code[i % code.size()];
}

Bytes GetXorBytes(ByteView bytes, ByteView code, int length) {
  Bytes copy(bytes.begin(), bytes.end());
  GetSelfXorBytes(copy, code, length);
  return copy;
}

// Bytes after the first QuickEncryptLength stay as they are, so longer data must be restored with
// a quick form too; the full form would change the rest.
void GetQuickSelfXorBytes(std::span<std::uint8_t> bytes, ByteView code) {
  GetSelfXorBytes(bytes, code, QuickEncryptLength);
}

Bytes GetQuickXorBytes(ByteView bytes, ByteView code) {
  return GetXorBytes(bytes, code, QuickEncryptLength);
}

}  // namespace EncryptionUtil
}  // namespace varnok
