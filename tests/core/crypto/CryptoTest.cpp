/*
 * Checks the hash, Base64, AES and random-text helpers against known answers and by turning
 * results back into their input. The tests also fix how bad input is refused: some calls give an
 * empty result, others throw. The GCM test relies on the Base64 functions, with which it unpacks a
 * message to damage it byte by byte.
 */
#include "core/crypto/Aes.h"
#include "core/crypto/Base64.h"
#include "core/crypto/Hashes.h"
#include "core/crypto/RandomString.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace W_SDK::Tools;
namespace AesGcm = Wendrel::Core::AesGcm;
using CryptoTest = EngineTest;

constexpr char kKey[] = "0123456789abcdef";

TEST_F(CryptoTest, Md5KeepsLeadingZeros) {
  WriteResource("a.txt", "a");
  // The first byte of this digest is 0x0c, so printing bytes without padding would lose a digit.
  EXPECT_EQ(md5("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(md5file(settings.resourceDir + "/a.txt"), md5("a"));
  EXPECT_EQ(md5(""), "");
  EXPECT_ANY_THROW(md5file(settings.resourceDir + "/missing"));
}

TEST_F(CryptoTest, Base64HandlesPaddingAndRefusesNoise) {
  // The last case holds two zero bytes, which a conversion through a C string would cut off.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{'f', 0, 0}, "ZgAA"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(" " + text + "\r\n"), bytes);
  }
  for (const char* noise :
       {"Zg", "Z===", "====", "Zg==Zg==", "Z!==", "Zm9v----", "\xff\xff\xff\xff"}) {
    EXPECT_ANY_THROW(Base64Decode(noise)) << noise;
  }
}

TEST_F(CryptoTest, AesMatchesTheStandardAndTakesItsDefaultKeyFromTheSettings) {
  WriteResource("CipherKeys.json", fmt::format(R"({{"defaultAesKey":"{}"}})", kKey));
  EXPECT_EQ(AesEncrypt("hello"), "Z0x+8454yr2c7JwSWCOmOQ==");
  EXPECT_EQ(AesDecrypt("Z0x+8454yr2c7JwSWCOmOQ=="), "hello");
  EXPECT_EQ(AesDecrypt(*AesEncrypt("你好", kKey, CipherMode::CBC), kKey, CipherMode::CBC), "你好");
  EXPECT_FALSE(AesEncrypt("hello", ""));
  EXPECT_FALSE(AesDecrypt(""));
  EXPECT_ANY_THROW(AesEncrypt("hello", "short"));
  // "Zm9v" decodes to three bytes, which is no whole 16-byte AES block.
  EXPECT_ANY_THROW(AesDecrypt("Zm9v"));
}

TEST_F(CryptoTest, GcmNoticesEveryChangedByte) {
  const std::string key = std::string(kKey) + kKey;
  const std::string message = AesGcm::Encrypt("secret", key);
  EXPECT_EQ(AesGcm::Decrypt(message, key), "secret");
  EXPECT_NE(AesGcm::Encrypt("secret", key), message);
  const std::string bytes = Base64Decode(message);
  // A 12-byte nonce, six bytes of ciphertext for "secret" and a 16-byte tag.
  ASSERT_EQ(bytes.size(), 12u + 6 + 16);
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::string changed = bytes;
    changed[i] ^= 1;
    EXPECT_ANY_THROW(AesGcm::Decrypt(Base64Encode(changed), key));
    EXPECT_ANY_THROW(AesGcm::Decrypt(Base64Encode(bytes.substr(0, i)), key));
  }
  // This key is as long as the good one, so its characters are what is refused.
  EXPECT_ANY_THROW(AesGcm::Encrypt("secret", std::string(32, 'z')));
}

TEST_F(CryptoTest, RandomStringsDifferAndKeepToTheirCase) {
  EXPECT_THAT(RandomString(200, true), testing::MatchesRegex("[a-z]{200}"));
  EXPECT_THAT(RandomString(200, false), testing::MatchesRegex("[A-Z]{200}"));
  EXPECT_NE(RandomString(20, true), RandomString(20, true));
}

}  // namespace
