#pragma once

#include "engine/host/Application.h"

namespace W_SDK {

// Phones set to Simplified Chinese are served by other networks than the rest.
inline bool UsesChineseNetworks() {
  return Application::Language() == SystemLanguage::ChineseSimplified;
}

}  // namespace W_SDK
