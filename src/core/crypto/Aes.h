#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/crypto/CipherKeys.h"

namespace W_SDK::Tools {

// CBC puts a random initialisation vector in front of the encrypted bytes.
enum class CipherMode { CBC, ECB };

// Between a text and the Base64 of its encryption (PKCS7 padding) under a key of 16, 24 or 32
// bytes. An empty text gives nothing, as does encrypting with an empty key. Other bad input throws.
std::optional<std::string> AesEncrypt(
    std::string_view text, std::string_view key = Wendrel::Core::CipherKeys::Load().defaultAesKey,
    CipherMode mode = CipherMode::ECB);
std::optional<std::string> AesDecrypt(
    std::string_view text, std::string_view key = Wendrel::Core::CipherKeys::Load().defaultAesKey,
    CipherMode mode = CipherMode::ECB);

}  // namespace W_SDK::Tools

// Authenticated encryption: Base64 of a random 12-byte nonce, the encrypted text and a 16-byte tag.
// The key is hexadecimal. Bad input and a failed verification throw.
namespace Wendrel::Core::AesGcm {

std::string Encrypt(std::string_view plainText, const std::string& secretKey);
std::string Decrypt(std::string_view cipherText, const std::string& secretKey);

}  // namespace Wendrel::Core::AesGcm
