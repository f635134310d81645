#pragma once

#include <map>

#include "sdk/bridge/JavaBridge.h"

namespace device {

// The Java side of the stand-in phone. The game makes one object of a class at most, so a single
// stand-in serves as both the class and its object.
class PhoneBridge : public JavaBridge {
 public:
  PhoneBridge();

  JavaRef FindClass(const std::string& name) override;
  JavaRef NewObject(const std::string& className) override { return FindClass(className); }

 private:
  std::map<std::string, JavaRef> classes_;
};

}  // namespace device
