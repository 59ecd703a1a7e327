/*
 * Checks the digest, Base64, cipher, XOR and gzip helpers against published examples, and by
 * undoing what they did. The AES and DES functions return Base64 text with padding inside, so
 * results pass through WithoutLastBlock before they are compared with bytes written as Hex. The
 * helpers differ in how they fail: some throw, while decryptWithAES hands its input back.
 */
#include <gtest/gtest.h>

#include "tests/support/test_engine.h"
#include "varnok/crypto/ciphers.h"
#include "varnok/crypto/md5_util.h"
#include "varnok/crypto/zip_utils.h"
#include "varnok/game_util.h"

namespace varnok {
namespace {

// Reads two digits for each byte, so "6100e900" gives four bytes. The count of digits should be
// even, as a last single digit would become a byte by itself.
Bytes Hex(const std::string& digits) {
  Bytes bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// The published vectors have no padding; ours ends in a block of it.
Bytes WithoutLastBlock(const std::string& base64, size_t block) {
  // Needs at least one block of bytes, or the subtraction below would wrap around.
  Bytes bytes = FromBase64(base64);
  bytes.resize(bytes.size() - block);
  return bytes;
}

TEST(Md5, MatchesRfc1321InEveryForm) {
  EXPECT_EQ(MD5Util::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Util::GetMD5Hash("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  // A length of 16 cuts the digest to its first 16 digits; 7 leaves all 32. This form writes
  // capitals, unlike GetMD5Hash.
  EXPECT_EQ(MD5Util::MD5Encrypt("abc", 7), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(MD5Util::MD5Encrypt("abc", 16), "900150983CD24FB0");
  EXPECT_EQ(MD5Util::MD5Encrypt(""), std::nullopt);
  // ASCII has no é and puts "?" in its place. UTF-16 takes two bytes a letter, the low one first:
  // 61 00 e9 00.
  EXPECT_EQ(MD5Util::MD5Byte("aé", TextEncoding::Ascii), MD5Util::MD5Byte("a?"));
  EXPECT_EQ(MD5Util::MD5Byte("aé", TextEncoding::Utf16), MD5Util::MD5Byte(TextOf(Hex("6100e900"))));
}

TEST(Base64, MatchesRfc4648AndRefusesOtherText) {
  for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fooba", "Zm9vYmE="}}) {
    EXPECT_EQ(ToBase64(BytesOf(plain)), coded);
    EXPECT_EQ(TextOf(FromBase64(coded)), plain);
  }
  // One text has five characters, which is no multiple of four, one a character outside the
  // alphabet, and one its padding in front.
  for (const char* bad : {"Zm9vY", "Z!==", "=Zg="}) EXPECT_ANY_THROW(FromBase64(bad)) << bad;
  // GameUtil encodes twice: "f" becomes "Zg==", and that becomes "Wmc9PQ==". Decoding has to undo
  // both.
  EXPECT_EQ(GameUtil::Base64Encode("f"), "Wmc9PQ==");
  EXPECT_EQ(GameUtil::Base64Decode("Wmc9PQ=="), "f");
}

TEST(Aes, MatchesNistSp80038A) {
  const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
  const std::string iv = TextOf(Hex("000102030405060708090a0b0c0d0e0f"));
  // Two blocks, so that the second also shows the chaining with the first. As 32 bytes fill them
  // exactly, the padding adds a block of 16.
  const std::string plain =
      TextOf(Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));
  const std::string coded = AesUtil::AESEncrypt(plain, key, iv);
  EXPECT_EQ(WithoutLastBlock(coded, 16),
            Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"));
  EXPECT_EQ(AesUtil::AESDecrypt(coded, key, iv), plain);
}

TEST(Aes, UsesTheDigestOfThePassPhraseAndGivesBackWhatItCannotDecrypt) {
  const engine::TestEngine engine;
  const std::string coded = AesUtil::encryptWithAES("héllo");
  EXPECT_EQ(coded, AesUtil::AESEncrypt("héllo", *MD5Util::MD5Byte(AesUtil::KEY()), AesUtil::IV()));
  EXPECT_EQ(AesUtil::decryptWithAES(coded), "héllo");
  // A wrong phrase, a short vector or text that isn't Base64 gives back the input unchanged, so a
  // caller can't tell failure by an exception.
  EXPECT_EQ(AesUtil::decryptWithAES(coded, "another phrase"), coded);
  EXPECT_EQ(AesUtil::decryptWithAES(coded, {}, "short"), coded);
  EXPECT_EQ(AesUtil::decryptWithAES("not Base64!"), "not Base64!");
}

TEST(Des, MatchesFips81AndThrowsOnFailure) {
  const Bytes key = Hex("0123456789abcdef");
  const Bytes iv = Hex("1234567890abcdef");
  const std::string coded = DESUtil::DESEncrypt("Now is the time for all ", key, iv);
  EXPECT_EQ(WithoutLastBlock(coded, 8), Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
  EXPECT_EQ(DESUtil::DESDecrypt(coded, key, iv), "Now is the time for all ");
  // "Zg==" is a single byte, which can't be a DES block; the next line fails on a key of two
  // bytes.
  EXPECT_ANY_THROW(DESUtil::DESDecrypt("Zg==", key, iv));
  EXPECT_ANY_THROW(DESUtil::DESEncrypt("text", Hex("0123"), iv));
}

TEST(Xor, TreatsOnlyTheLeadingBytesAsked) {
  // XOR with zeros shows the key itself. It repeats every three bytes, so positions 217 to 219
  // hold 2, 3, 1, and from 220 on the bytes are untouched.
  const Bytes quick = EncryptionUtil::GetQuickXorBytes(Bytes(300), Bytes{1, 2, 3});
  EXPECT_EQ(Bytes(quick.begin() + 217, quick.begin() + 222), (Bytes{2, 3, 1, 0, 0}));
  // Asking for 5 of 3 bytes treats just the three that exist, each 1 ^ 3 = 2.
  EXPECT_EQ(EncryptionUtil::GetXorBytes(Bytes{1, 1, 1}, Bytes{3}, 5), (Bytes{2, 2, 2}));
  EXPECT_ANY_THROW(EncryptionUtil::GetXorBytes(Bytes{1}, {}));
}

TEST(Gzip, ReadsForeignStreamsAndItsOwnAndRefusesACutOne) {
  EXPECT_EQ(ZipUtils::ungzip("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA=="), "hello");
  std::string text;
  // The numbers repeat only after 10007 steps, so the text packs poorly and its stream is far
  // longer than the 400 bytes kept in the cut below.
  for (int i = 0; i < 20000; ++i) text += std::to_string(i * 7919 % 10007);
  const std::string packed = ZipUtils::gzip(text);
  EXPECT_EQ(ZipUtils::ungzip(packed), text);
  EXPECT_ANY_THROW(ZipUtils::ungzip(packed.substr(0, 400)));
}

}  // namespace
}  // namespace varnok
