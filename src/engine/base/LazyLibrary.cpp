#include "engine/base/LazyLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

void* FindInLibrary(const char* file, const char* function) {
  void* library = dlopen(file, RTLD_LAZY);
  void* address = library ? dlsym(library, function) : nullptr;
  if (!address) throw std::runtime_error(dlerror());
  return address;
}
