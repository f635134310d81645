/*
 * Computes MD5 and SHA-256 digests as hexadecimal text, with HexDigest doing the work for all
 * three public functions.
 */
#include "core/crypto/Hashes.h"

#include <fmt/format.h>

#include <vector>

#include "core/crypto/CryptoLibrary.h"
#include "engine/base/Debug.h"
#include "engine/storage/Files.h"

namespace W_SDK::Tools {
namespace {

std::string HexDigest(std::string_view bytes, const EVP_MD* kind) {
  // The digest kind sets the size: 16 bytes for MD5, 32 for SHA-256.
  std::vector<unsigned char> digest(Crypto().EVP_MD_get_size(kind));
  if (!Crypto().EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
    throw std::runtime_error(fmt::format("{} is not available", Crypto().EVP_MD_get0_name(kind)));
  }
  // The format applies to each joined byte, so 10 becomes "0a" and the length stays fixed.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string md5(std::string_view text) {
  if (!text.empty()) return HexDigest(text, Crypto().EVP_md5());
  Debug::Warning("需要 MD5 的字符串为空");
  return "";
}

std::string md5file(const std::string& path) {
  // Goes straight to HexDigest, so the special case for empty text in md5 does not apply to file
  // contents.
  if (const auto bytes = Files::Read(path)) return HexDigest(*bytes, Crypto().EVP_md5());
  const std::string reason = std::generic_category().message(errno);
  throw std::runtime_error(fmt::format("md5file() fail, error:{}: {}", path, reason));
}

std::string Sha256(std::string_view bytes) { return HexDigest(bytes, Crypto().EVP_sha256()); }

}  // namespace W_SDK::Tools
