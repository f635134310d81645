/*
 * Gathers the libcurl functions in use as members with their own names, so that callers reach them
 * through the one object that Curl() returns. A function must be listed here before it can be
 * called that way.
 */
#pragma once

#include <curl/curl.h>

#include "engine/base/LazyLibrary.h"

struct CurlLibrary {
  static constexpr const char* kFile = "libcurl.so.4";
  LAZY_FUNCTION(curl_easy_cleanup);
  LAZY_FUNCTION(curl_easy_escape);
  LAZY_FUNCTION(curl_easy_getinfo);
  LAZY_FUNCTION(curl_easy_init);
  LAZY_FUNCTION(curl_easy_nextheader);
  LAZY_FUNCTION(curl_easy_setopt);
  LAZY_FUNCTION(curl_easy_strerror);
  LAZY_FUNCTION(curl_free);
  LAZY_FUNCTION(curl_global_init);
  LAZY_FUNCTION(curl_multi_add_handle);
  LAZY_FUNCTION(curl_multi_cleanup);
  LAZY_FUNCTION(curl_multi_info_read);
  LAZY_FUNCTION(curl_multi_init);
  LAZY_FUNCTION(curl_multi_perform);
  LAZY_FUNCTION(curl_multi_poll);
  LAZY_FUNCTION(curl_multi_remove_handle);
  LAZY_FUNCTION(curl_multi_wakeup);
  LAZY_FUNCTION(curl_slist_append);
  LAZY_FUNCTION(curl_slist_free_all);
  LAZY_FUNCTION(curl_strnequal);
  LAZY_FUNCTION(curl_url);
  LAZY_FUNCTION(curl_url_cleanup);
  LAZY_FUNCTION(curl_url_get);
  LAZY_FUNCTION(curl_url_set);

  /* Inside the struct this name means the member, not the function that curl.h declares. Curl()
     returns a constructed object, so the global setup precedes its callers' first use of a handle. */
  CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

inline const CurlLibrary& Curl() { return Loaded<CurlLibrary>(); }
