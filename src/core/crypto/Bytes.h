#pragma once

#include <string>
#include <string_view>

namespace Wendrel::Core {

// A text's storage as OpenSSL takes it.
inline unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}
inline const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace Wendrel::Core
