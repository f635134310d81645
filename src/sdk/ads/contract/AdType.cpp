/*
 * Converts network types to names and back through one table, whose order is also the order of
 * AllAdTypes. A value left out of the table would be missing from that list and could not be found
 * by name.
 */
#include "sdk/ads/contract/AdType.h"

namespace W_SDK {
namespace {

using enum ADTYPE;

constexpr std::pair<ADTYPE, std::string_view> kNames[] = {
    {A_Auto, "A_Auto"},     {A_OPPO, "A_OPPO"},         {A_VIVO, "A_VIVO"},
    {A_GDT, "A_GDT"},       {A_M4399, "A_M4399"},       {A_TTAd, "A_TTAd"},
    {A_Admob, "A_Admob"},   {A_VendorAd, "A_VendorAd"}, {A_VungleAd, "A_VungleAd"},
    {A_KVD, "A_KVD"},       {A_FaceBook, "A_FaceBook"}, {A_MTGAD, "A_MTGAD"},
    {A_GorvAD, "A_GorvAD"}, {A_Config, "A_Config"}};

}  // namespace

std::vector<ADTYPE> AllAdTypes() {
  std::vector<ADTYPE> types;
  for (const auto& [type, name] : kNames) types.push_back(type);
  return types;
}

std::string NameOf(ADTYPE type) {
  for (const auto& [known, name] : kNames) {
    if (known == type) return std::string(name);
  }
  // A value outside the table is printed as its number, which AdTypeNamed does not turn back into
  // a type.
  return std::to_string(static_cast<int>(type));
}

std::optional<ADTYPE> AdTypeNamed(std::string_view name) {
  for (const auto& [type, known] : kNames) {
    if (known == name) return type;
  }
  return std::nullopt;
}

}  // namespace W_SDK
