#pragma once

#include <string>
#include <string_view>

// Text builders that are reused rather than made anew. Main thread only.
namespace Wendrel::Core::StringUtil {

// The shared builder, emptied.
std::string& GetShareStringBuilder();
// It has a builder of its own, so it may be called while the shared one is in use.
std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3,
                   std::string_view s4 = "");

}  // namespace Wendrel::Core::StringUtil
