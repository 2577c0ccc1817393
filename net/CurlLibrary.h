// libcurl, loaded when the program first fetches rather than at exec: the
// library and the two dozen it needs (TLS, Kerberos, LDAP, SSH...) stay out
// of the start of a window that may never fetch.
#pragma once

#include <curl/curl.h>

namespace wendrup {

// The libcurl functions the HTTP client calls, with their own types.
struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_url) url;
  decltype(&curl_url_set) url_set;
  decltype(&curl_url_cleanup) url_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

// The library, loaded and its global state set up on the first call, from
// any thread; null when it cannot be loaded or set up, then and after.
const CurlLibrary* LoadCurlLibrary();

}  // namespace wendrup
