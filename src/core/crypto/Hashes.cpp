#include "core/crypto/Hashes.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>

#include "engine/base/Debug.h"
#include "engine/storage/Files.h"

namespace W_SDK::Tools {
namespace {

std::string HexDigest(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string md5(std::string_view text) {
  if (!text.empty()) return HexDigest(text);
  Debug::Warning("需要 MD5 的字符串为空");
  return "";
}

std::string md5file(const std::string& path) {
  if (const auto bytes = Files::Read(path)) return HexDigest(*bytes);
  const std::string reason = std::generic_category().message(errno);
  throw std::runtime_error(fmt::format("md5file() fail, error:{}: {}", path, reason));
}

}  // namespace W_SDK::Tools
