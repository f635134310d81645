#pragma once

#include <map>
#include <optional>
#include <string>

namespace W_SDK {

// The texts of a consent dialog, as AndroidJavaClassMgr::ShowPrivacy takes them.
struct PrivacyData {
  std::string Title = "title";
  std::string Content = "content";
  std::optional<std::map<std::string, std::string>> Protocols;  // Links, by their labels.
  std::string BtnText = "OK";
};

}  // namespace W_SDK
