#pragma once

#include <string>
#include <string_view>

namespace Wendrel::Core {

// The fields of a form, as application/x-www-form-urlencoded.
class HttpForm {
 public:
  void AddField(std::string_view name, std::string_view value);
  const std::string& Encoded() const { return encoded_; }

 private:
  std::string encoded_;
};

}  // namespace Wendrel::Core
