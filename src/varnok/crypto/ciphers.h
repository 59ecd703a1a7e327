#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "varnok/crypto/bytes.h"

// Text ciphers in CBC mode with PKCS #7 padding; cipher text is Base64. They throw
// std::invalid_argument for a key or vector of the wrong size, bad Base64 or bad padding.
namespace varnok::AesUtil {

// The default pass phrase and vector, from the settings file.
std::string KEY();
std::string IV();

// AES-128: `password` and `iv` are 16 bytes each.
std::string AESEncrypt(std::string_view text, ByteView password, std::string_view iv);
std::string AESDecrypt(std::string_view text, ByteView password, std::string_view iv);

// The key is the MD5 digest of the pass phrase. An empty message comes back unchanged.
std::string encryptWithAES(std::string_view message, const std::optional<std::string>& key = {},
                           const std::optional<std::string>& iv = {});
// Never throws: a message that cannot be decrypted comes back unchanged.
std::string decryptWithAES(std::string_view message, const std::optional<std::string>& key = {},
                           const std::optional<std::string>& iv = {});

}  // namespace varnok::AesUtil

namespace varnok::DESUtil {

// `key` and `iv` are 8 bytes each.
std::string DESEncrypt(std::string_view inputString, ByteView key, ByteView iv);
std::string DESDecrypt(std::string_view inputString, ByteView key, ByteView iv);

}  // namespace varnok::DESUtil

// XOR with a repeating code; applying it twice restores the input.
namespace varnok::EncryptionUtil {

inline constexpr int QuickEncryptLength = 220;

// Treats the first `length` bytes; all of them when it is negative or too large.
void GetSelfXorBytes(std::span<std::uint8_t> bytes, ByteView code, int length = -1);
Bytes GetXorBytes(ByteView bytes, ByteView code, int length = -1);

void GetQuickSelfXorBytes(std::span<std::uint8_t> bytes, ByteView code);
Bytes GetQuickXorBytes(ByteView bytes, ByteView code);

}  // namespace varnok::EncryptionUtil
