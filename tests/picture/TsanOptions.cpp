// Points ThreadSanitizer at tsan.supp when the tests are built with it; in
// other builds nothing calls this.
extern "C" const char* __tsan_default_options() {
  return "suppressions=" WENDRUP_PICTURE_TSAN_SUPPRESSIONS;
}
