#pragma once

#include <string>
#include <tuple>

#include "core/json/JsonFields.h"

namespace W_SDK {

// Links to the privacy and terms pages: our own, in Chinese and in English, and two publishers'.
struct PrivacyUrlAsset {
  std::string wendrel_cn_privacy, wendrel_cn_terms;
  std::string wendrel_en_privacy, wendrel_en_terms;
  std::string kvd_privacy, kvd_terms;
  std::string gorv_privacy, gorv_terms;
  JSON_FIELDS(wendrel_cn_privacy, wendrel_cn_terms, wendrel_en_privacy, wendrel_en_terms,
              kvd_privacy, kvd_terms, gorv_privacy, gorv_terms);
};

}  // namespace W_SDK
