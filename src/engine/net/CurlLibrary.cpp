#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

void* CurlLibrary::Find(const char* name) {
  void* library = dlopen("libcurl.so.4", RTLD_LAZY);
  void* function = library ? dlsym(library, name) : nullptr;
  if (!function) throw std::runtime_error(dlerror());
  return function;
}

const CurlLibrary& Curl() {
  static const CurlLibrary library;  // Once for the process, not for each run.
  return library;
}
