#include "cloud/exchange/COSPostData.h"

#include "cloud/CloudSettings.h"
#include "core/crypto/Aes.h"
#include "core/json/JsonUtil.h"

// `isShowLog` has no effect: a credential is never logged.
std::string COSPostData::GetBytes(int time, const std::string& openid, const std::string& type,
                                  bool /*isShowLog*/) {
  const CloudSettings& settings = CloudSettings::Get();
  const std::string plain = fmt::format("{}:{}:{}", settings.credentialWord, time, openid);
  const auto encrypted = AesEncrypt_ECB(plain, settings.credentialKey);
  if (!encrypted) throw std::runtime_error("the cloud save has no credential key");
  return Wendrel::Core::JsonUtil::ToJson(COSPostData{type, *encrypted});
}

std::optional<std::string> COSPostData::AesEncrypt_ECB(std::string_view text,
                                                       std::string_view key) {
  return W_SDK::Tools::AesEncrypt(text, key, W_SDK::Tools::CipherMode::ECB);
}

std::optional<std::string> COSPostData::AesDecrypt_ECB(std::string_view text,
                                                       std::string_view key) {
  return W_SDK::Tools::AesDecrypt(text, key, W_SDK::Tools::CipherMode::ECB);
}
