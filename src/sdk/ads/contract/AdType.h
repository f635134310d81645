#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace W_SDK {

// The ad networks, and two ways to leave the choice to the controller.
enum class ADTYPE {
  A_Auto = 0,  // Any network, in the fixed order.
  A_OPPO = 1,
  A_VIVO = 2,
  A_GDT = 3,
  A_M4399 = 4,
  A_TTAd = 5,
  A_Admob = 6,
  A_VendorAd = 7,
  A_VungleAd = 8,
  A_KVD = 9,
  A_FaceBook = 10,
  A_MTGAD = 11,
  A_GorvAD = 12,
  A_Config = 100  // Any network, drawn by the weights of the ad mix.
};

constexpr bool IsAnyNetwork(ADTYPE type) {
  return type == ADTYPE::A_Auto || type == ADTYPE::A_Config;
}

// In the order above.
std::vector<ADTYPE> AllAdTypes();
// A value's name, exactly as written above.
std::string NameOf(ADTYPE type);
std::optional<ADTYPE> AdTypeNamed(std::string_view name);

}  // namespace W_SDK
