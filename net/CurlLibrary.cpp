#include "net/CurlLibrary.h"

#include <dlfcn.h>

namespace wendrup {
namespace {

// The soname of libcurl's ABI, the one the headers describe.
constexpr char kCurlSoname[] = "libcurl.so.4";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// Never unloaded: a worker may still be inside it while the program ends.
const CurlLibrary* Load() {
  void* const library = dlopen(kCurlSoname, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  static CurlLibrary curl;
  decltype(&curl_global_init) global_init = nullptr;
  const bool found = Find(library, "curl_global_init", global_init) &&
                     Find(library, "curl_easy_init", curl.easy_init) &&
                     Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                     Find(library, "curl_easy_perform", curl.easy_perform) &&
                     Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                     Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                     Find(library, "curl_url", curl.url) &&
                     Find(library, "curl_url_set", curl.url_set) &&
                     Find(library, "curl_url_cleanup", curl.url_cleanup) &&
                     Find(library, "curl_slist_append", curl.slist_append) &&
                     Find(library, "curl_slist_free_all", curl.slist_free_all);
  if (!found || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return nullptr;
  return &curl;
}

}  // namespace

const CurlLibrary* LoadCurlLibrary() {
  // A static's first initialisation runs once, whichever thread gets there.
  static const CurlLibrary* const curl = Load();
  return curl;
}

}  // namespace wendrup
