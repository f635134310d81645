#pragma once

// A library that most sittings never call is loaded when first needed rather than linked, which
// would cost every launch time and memory. A struct names its file and the functions that we use:
//
//   struct ZipLibrary {
//     static constexpr const char* kFile = "libzip.so.4";
//     LAZY_FUNCTION(zip_open);
//   };
//   Loaded<ZipLibrary>().zip_open(...);
#define LAZY_FUNCTION(name) \
  decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(FindInLibrary(kFile, #name))

// Throws std::runtime_error if the library or the function is missing.
void* FindInLibrary(const char* file, const char* function);

// For any thread. It stays loaded for the process, not just for the run.
template <class Library>
const Library& Loaded() {
  static const Library library;
  return library;
}
