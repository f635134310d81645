/*
 * Turns compiler type names into readable ones, which name the nodes of singletons.
 */
#include "core/singleton/ISingleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Owned.h"

namespace Wendrel::Core {

std::string FullTypeName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence std::free; on failure it gives null and the raw
  // name serves.
  const Owned<char, std::free> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  const size_t colon = name.rfind(':');
  return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace Wendrel::Core
