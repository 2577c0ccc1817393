// GenericHTTPClient: fetches one resource by HTTP GET (libcurl) and keeps
// its body. One client per fetch; a fetch blocks the calling thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>

#include <curl/system.h>

#include <QByteArrayView>
#include <QString>

namespace wendrup {

// Limits of one fetch; tests make them short.
struct FetchLimits {
  std::chrono::seconds connect_timeout{30};
  // A fetch that receives no byte for this long ends.
  std::chrono::seconds stall_time{60};
};

class GenericHTTPClient {
 public:
  // The body is cut after the chunk that crosses this mark.
  static constexpr std::size_t kBodyCut = 100000;
  // Bytes are stored in chunks of at most this size.
  static constexpr std::size_t kChunkSize = 1024;
  // The most a fetch stores: just under the mark plus one whole chunk.
  static constexpr std::size_t kMaxBody = kBodyCut - 1 + kChunkSize;
  // Redirects followed (to http and https only); one more fails the fetch.
  static constexpr int kMaxRedirects = 5;

  // `quit`, when given, aborts a fetch in progress (within about a second)
  // once it becomes true; it must outlive the client.
  explicit GenericHTTPClient(const std::atomic<bool>* quit = nullptr, FetchLimits limits = {});
  GenericHTTPClient(const GenericHTTPClient&) = delete;
  GenericHTTPClient& operator=(const GenericHTTPClient&) = delete;

  // Fetches `url`, following redirects, and returns the count of body bytes
  // stored: 0 for a failure and for an empty body alike. The status code is
  // not examined.
  std::size_t Fetch(const QString& url);

  // The stored bytes; a zero byte follows them, so text can be read as a
  // zero-terminated string. Empty after a failed fetch.
  QByteArrayView Body() const { return QByteArrayView(body_.get(), count_); }

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  // Called about once a second even while nothing arrives; non-zero aborts.
  static int OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);
  std::size_t Perform(const QString& url);

  const std::atomic<bool>* quit_;
  FetchLimits limits_;
  // Allocated once: nothing grows per chunk.
  std::unique_ptr<char[]> body_;
  std::size_t count_ = 0;
  bool cut_ = false;  // the write stopped at the size cap, not on an error
};

}  // namespace wendrup
