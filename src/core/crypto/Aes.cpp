/*
 * Encrypts and decrypts text with AES through OpenSSL, carrying messages as Base64. The public
 * functions pick a Mode and hand over to Seal or Open, which mirror each other: both cut the
 * message by the Mode's sizes, so a change to the layout must be made in both. Each call builds
 * its own Cipher for one direction and one message. Failures leave as exceptions, from Require or
 * from Base64Decode.
 */
#include "core/crypto/Aes.h"

#include <fmt/core.h>

#include <memory>
#include <stdexcept>

#include "core/crypto/Base64.h"
#include "core/crypto/Bytes.h"
#include "core/crypto/CryptoLibrary.h"

namespace {

using W_SDK::Tools::CipherMode;
using Wendrel::Core::Bytes;
using Wendrel::Core::WritableBytes;

// A message is the nonce (or initialisation vector), the encrypted text and the tag, in that order.
struct Mode {
  const char* name;
  // These match OpenSSL's default lengths for the mode. Cipher passes no length, so another number
  // here would not reach the library.
  size_t nonceSize;
  size_t tagSize;
};
constexpr Mode kEcb{"ECB", 0, 0};
constexpr Mode kCbc{"CBC", 16, 0};
constexpr Mode kGcm{"GCM", 12, 16};

const Mode& ModeOf(CipherMode mode) { return mode == CipherMode::ECB ? kEcb : kCbc; }

void Require(bool condition, const char* failure) {
  if (!condition) throw std::runtime_error(failure);
}

class Cipher {
 public:
  enum Direction { kDecrypt, kEncrypt };

  Cipher(const Mode& mode, std::string_view key, std::string_view nonce, Direction direction) {
    // A 16-byte key in ECB gives "AES-128-ECB". A 5-byte key gives "AES-40-ECB", which the lookup
    // does not know, so the check below also enforces the key length.
    const std::string name = fmt::format("AES-{}-{}", key.size() * 8, mode.name);
    const EVP_CIPHER* kind = Crypto().EVP_get_cipherbyname(name.c_str());
    Require(kind, "an AES key has 16, 24 or 32 bytes");
    Require(Crypto().EVP_CipherInit(context_.get(), kind, Bytes(key), Bytes(nonce), direction),
            "AES is not available");
  }

  std::string Run(std::string_view input) {
    // The final step can add a block of padding. Five bytes encrypted under ECB give body 0 and
    // rest 16, so the output is cut to 16.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    unsigned char* target = WritableBytes(output);
    int body = 0, rest = 0;
    Require(Crypto().EVP_CipherUpdate(context_.get(), target, &body, Bytes(input), input.size()) &&
                Crypto().EVP_CipherFinal_ex(context_.get(), target + body, &rest),
            "the key is wrong or the data is damaged");
    output.resize(body + rest);
    return output;
  }

  // `request` says whether the tag is read or set.
  void ExchangeTag(int request, std::string& tag) {
    // An empty tag means a mode without one, for which the library is not asked.
    Require(tag.empty() ||
                Crypto().EVP_CIPHER_CTX_ctrl(context_.get(), request, tag.size(), tag.data()) > 0,
            "the authentication tag was refused");
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context_{Crypto().EVP_CIPHER_CTX_new(),
                                                                      Crypto().EVP_CIPHER_CTX_free};
};

std::string Seal(const Mode& mode, std::string_view text, std::string_view key) {
  std::string nonce(mode.nonceSize, '\0'), tag(mode.tagSize, '\0');
  // Drawn anew for each message, because GCM loses its protection when a nonce repeats under the
  // same key.
  Require(Crypto().RAND_bytes(WritableBytes(nonce), nonce.size()) == 1,
          "no source of random bytes");
  Cipher cipher(mode, key, nonce, Cipher::kEncrypt);
  const std::string encrypted = cipher.Run(text);
  // The tag exists only after Run has finished. Under GCM, five bytes of text make 12 + 5 + 16 =
  // 33 bytes, or 44 characters of Base64.
  cipher.ExchangeTag(EVP_CTRL_AEAD_GET_TAG, tag);
  return W_SDK::Tools::Base64Encode(nonce + encrypted + tag);
}

std::string Open(const Mode& mode, std::string_view base64, std::string_view key) {
  const std::string message = W_SDK::Tools::Base64Decode(base64);
  // Keeps the subtraction for tagStart from wrapping around.
  Require(message.size() >= mode.nonceSize + mode.tagSize, "the encrypted data is too short");
  const size_t tagStart = message.size() - mode.tagSize;
  std::string tag = message.substr(tagStart);
  Cipher cipher(mode, key, message.substr(0, mode.nonceSize), Cipher::kDecrypt);
  // Must come before Run, whose final step compares the tag and throws on a mismatch instead of
  // returning the text.
  cipher.ExchangeTag(EVP_CTRL_AEAD_SET_TAG, tag);
  return cipher.Run(message.substr(mode.nonceSize, tagStart - mode.nonceSize));
}

std::string FromHex(const std::string& digits) {
  // Two digits make one byte, so this has room to spare: 32 digits shrink to 16 bytes.
  std::string bytes(digits.size(), '\0');
  size_t size = 0;
  Require(Crypto().OPENSSL_hexstr2buf_ex(WritableBytes(bytes), bytes.size(), &size, digits.c_str(),
                                         '\0'),
          "the key is not hexadecimal");
  bytes.resize(size);
  return bytes;
}

}  // namespace

namespace W_SDK::Tools {

std::optional<std::string> AesEncrypt(std::string_view text, std::string_view key,
                                      CipherMode mode) {
  if (text.empty() || key.empty()) return std::nullopt;
  return Seal(ModeOf(mode), text, key);
}

std::optional<std::string> AesDecrypt(std::string_view text, std::string_view key,
                                      CipherMode mode) {
  if (text.empty()) return std::nullopt;
  return Open(ModeOf(mode), text, key);
}

}  // namespace W_SDK::Tools

namespace Wendrel::Core::AesGcm {

std::string Encrypt(std::string_view plainText, const std::string& secretKey) {
  return Seal(kGcm, plainText, FromHex(secretKey));
}

std::string Decrypt(std::string_view cipherText, const std::string& secretKey) {
  return Open(kGcm, cipherText, FromHex(secretKey));
}

}  // namespace Wendrel::Core::AesGcm
