#pragma once

#include <zip.h>

#include "engine/base/LazyLibrary.h"

struct ZipLibrary {
  static constexpr const char* kFile = ZIP_SONAME;
  LAZY_FUNCTION(zip_close);
  LAZY_FUNCTION(zip_discard);
  LAZY_FUNCTION(zip_error_fini);
  LAZY_FUNCTION(zip_error_init_with_code);
  LAZY_FUNCTION(zip_error_strerror);
  LAZY_FUNCTION(zip_fclose);
  LAZY_FUNCTION(zip_file_add);
  LAZY_FUNCTION(zip_file_get_external_attributes);
  LAZY_FUNCTION(zip_file_strerror);
  LAZY_FUNCTION(zip_fopen_index);
  LAZY_FUNCTION(zip_fread);
  LAZY_FUNCTION(zip_get_name);
  LAZY_FUNCTION(zip_get_num_entries);
  LAZY_FUNCTION(zip_open);
  LAZY_FUNCTION(zip_open_from_source);
  LAZY_FUNCTION(zip_set_file_compression);
  LAZY_FUNCTION(zip_source_buffer);
  LAZY_FUNCTION(zip_source_buffer_create);
  LAZY_FUNCTION(zip_source_free);
  LAZY_FUNCTION(zip_strerror);
};

inline const ZipLibrary& Zip() { return Loaded<ZipLibrary>(); }
