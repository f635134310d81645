/*
 * Converts between bytes and Base64 with OpenSSL's block functions, adding the strict checks and
 * the trimming of padding that decoding needs.
 */
#include "core/crypto/Base64.h"

#include <stdexcept>

#include "core/crypto/Bytes.h"
#include "core/crypto/CryptoLibrary.h"

namespace W_SDK::Tools {

using Wendrel::Core::Bytes;
using Wendrel::Core::WritableBytes;

std::string Base64Encode(std::string_view bytes) {
  // Each started group of three bytes takes four characters: 4 bytes need 6 / 3 * 4 = 8, plus one.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // With room for a closing zero.
  text.resize(Crypto().EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), bytes.size()));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char digit) { return std::isspace(digit); });
  const size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);

  // The library reads "=" anywhere as zero bits, and counts the padding as data.
  std::string bytes(digits.size(), '\0');
  const int size = Crypto().EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), digits.size());
  const bool isWhole = digits.size() % 4 == 0 && size == static_cast<int>(digits.size() / 4 * 3);
  // Padding may stand only at the end: "T=E=" has its first "=" at 1, before 4 - 1 = 3, and is
  // refused. "TWE=" decodes to 3 bytes and keeps 2.
  if (!isWhole || padding > 2 || digits.find('=') < digits.size() - padding) {
    throw std::invalid_argument("not Base64");
  }
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace W_SDK::Tools
