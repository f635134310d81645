#pragma once

#include <curl/curl.h>

// The functions of libcurl that we use. It is loaded when first needed rather than linked, since it
// brings some twenty-five other libraries, which would slow every launch.
class CurlLibrary {
  static void* Find(const char* name);

 public:
#define CURL_FUNCTION(name)                                                                \
  decltype(&curl_##name) const name = reinterpret_cast<decltype(&curl_##name)>(Find("curl" \
                                                                                    "_" #name))
  CURL_FUNCTION(easy_cleanup);
  CURL_FUNCTION(easy_escape);
  CURL_FUNCTION(easy_getinfo);
  CURL_FUNCTION(easy_init);
  CURL_FUNCTION(easy_nextheader);
  CURL_FUNCTION(easy_setopt);
  CURL_FUNCTION(easy_strerror);
  CURL_FUNCTION(free);
  CURL_FUNCTION(global_init);
  CURL_FUNCTION(multi_add_handle);
  CURL_FUNCTION(multi_cleanup);
  CURL_FUNCTION(multi_info_read);
  CURL_FUNCTION(multi_init);
  CURL_FUNCTION(multi_perform);
  CURL_FUNCTION(multi_poll);
  CURL_FUNCTION(multi_remove_handle);
  CURL_FUNCTION(multi_wakeup);
  CURL_FUNCTION(slist_append);
  CURL_FUNCTION(slist_free_all);
  CURL_FUNCTION(strnequal);
  CURL_FUNCTION(url);
  CURL_FUNCTION(url_cleanup);
  CURL_FUNCTION(url_get);
  CURL_FUNCTION(url_set);
#undef CURL_FUNCTION

  CurlLibrary() { global_init(CURL_GLOBAL_DEFAULT); }
};

// For any thread. Throws std::runtime_error if the library is missing.
const CurlLibrary& Curl();
