/*
 * Parses the keys again at each call and returns them by value, falling back to
 * default-constructed ones when parsing fails.
 */
#include "core/crypto/CipherKeys.h"

#include "core/json/JsonUtil.h"
#include "engine/resources/Resources.h"

namespace Wendrel::Core {

CipherKeys CipherKeys::Load() {
  constexpr char kResource[] = "CipherKeys";
  const std::string text = Resources::LoadText(kResource).value_or("");
  return JsonUtil::FromJson<CipherKeys>(text, kResource).value_or(CipherKeys());
}

}  // namespace Wendrel::Core
