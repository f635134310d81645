#pragma once

#include <string>
#include <typeinfo>

namespace Wendrel::Core {

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Runs once for each instance, before Instance first returns it.
  virtual void OnSingletonInit() = 0;
};

// A class's name with and without its namespaces.
std::string FullTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Wendrel::Core
