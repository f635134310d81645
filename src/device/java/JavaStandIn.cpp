/*
 * Finds an object's methods and fields by name and turns a miss, or a call with mismatched
 * arguments, into a runtime_error that names the class and member.
 */
#include "device/java/JavaStandIn.h"

#include <stdexcept>

namespace device {

JavaValue JavaStandIn::Invoke(const std::string& method, const JavaArguments& args) {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw std::runtime_error(className_ + " has no method " + method);
  try {
    // An exception thrown by the method's own body passes through unchanged.
    return found->second(args);
  } catch (const WrongArguments&) {
    throw std::runtime_error(className_ + "." + method + " takes other arguments");
  }
}

JavaValue JavaStandIn::Field(const std::string& name) {
  const auto found = fields_.find(name);
  if (found == fields_.end()) throw std::runtime_error(className_ + " has no field " + name);
  return found->second;
}

}  // namespace device
