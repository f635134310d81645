// An archive, as a restore reads it before anything is unpacked.

#include <stdexcept>

#include "core/zip/ZipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    const W_SDK::ZipReader archive = W_SDK::ZipReader::InMemory(bytes);
    for (const W_SDK::ZipReader::Entry& entry : archive.Entries()) {
      archive.Read(entry, [](std::string_view) {});
    }
  } catch (const std::exception&) {
  }
  return 0;
}
