#include "net/GenericHTTPClient.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "net/CurlLibrary.h"
#include "net/UrlParts.h"

namespace wendrup {
namespace {

constexpr char kUserAgent[] = "ORVANTA_CALC(0.9/;p)";

// Only made once the library is loaded, so the deleters find it loaded.
struct EasyCleanup {
  void operator()(CURL* easy) const { LoadCurlLibrary()->easy_cleanup(easy); }
};
struct UrlCleanup {
  void operator()(CURLU* url) const { LoadCurlLibrary()->url_cleanup(url); }
};
struct ListCleanup {
  void operator()(curl_slist* list) const { LoadCurlLibrary()->slist_free_all(list); }
};

// Path and query go into the request line as they are, except bytes that
// would break it (blanks, control characters) or are not ASCII, which are
// percent-encoded: a CR in an address from the network must not reach the
// wire.
std::string EncodeForRequestLine(const QString& text) {
  static constexpr char kHex[] = "0123456789abcdef";  // curl writes escapes in lower case
  std::string out;
  for (const char c : text.toUtf8()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

// The address curl fetches, built from the parts the program split off. Only
// http and https are ever spoken: any other scheme is fetched as plain HTTP,
// the way the program's HTTP-only connection always treated it. curl checks
// the host name itself (a host with "@" or blanks is refused).
std::unique_ptr<CURLU, UrlCleanup> BuildAddress(const CurlLibrary& curl, const UrlParts& parts) {
  std::unique_ptr<CURLU, UrlCleanup> url(curl.url());
  if (!url || parts.host.isEmpty() || parts.port > 65535) return nullptr;
  const bool secure = parts.scheme == u"https";
  // Port 0 (a ":" without digits) is the default HTTP port.
  const std::string port = std::to_string(parts.port == 0 ? 80 : parts.port);
  const qsizetype question = parts.path.indexOf(u'?');
  const std::string path =
      EncodeForRequestLine(question < 0 ? parts.path : parts.path.left(question));
  const std::string host = parts.host.toUtf8().toStdString();
  if (curl.url_set(url.get(), CURLUPART_SCHEME, secure ? "https" : "http", 0) != CURLUE_OK ||
      curl.url_set(url.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK ||
      curl.url_set(url.get(), CURLUPART_PORT, port.c_str(), 0) != CURLUE_OK ||
      curl.url_set(url.get(), CURLUPART_PATH, path.empty() ? "/" : path.c_str(), 0) != CURLUE_OK) {
    return nullptr;
  }
  if (question >= 0) {
    const std::string query = EncodeForRequestLine(parts.path.sliced(question + 1));
    if (curl.url_set(url.get(), CURLUPART_QUERY, query.c_str(), 0) != CURLUE_OK) return nullptr;
  }
  return url;
}

}  // namespace

GenericHTTPClient::GenericHTTPClient(const std::atomic<bool>* quit, FetchLimits limits)
    : quit_(quit), limits_(limits), body_(new char[kMaxBody + 1]) {
  body_[0] = '\0';
}

std::size_t GenericHTTPClient::Fetch(const QString& url) {
  count_ = 0;
  cut_ = false;
  count_ = Perform(url);
  body_[count_] = '\0';
  return count_;
}

std::size_t GenericHTTPClient::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& client = *static_cast<GenericHTTPClient*>(self);
  const std::size_t total = size * count;
  // curl may hand over more than one chunk at a time; the cut is decided
  // chunk by chunk all the same.
  for (std::size_t done = 0; done < total;) {
    if (client.count_ >= kBodyCut) {
      client.cut_ = true;
      return 0;  // drop the rest and end the transfer
    }
    const std::size_t chunk = std::min(kChunkSize, total - done);
    std::memcpy(client.body_.get() + client.count_, data + done, chunk);
    client.count_ += chunk;
    done += chunk;
  }
  return total;
}

int GenericHTTPClient::OnProgress(void* self, curl_off_t, curl_off_t received, curl_off_t,
                                  curl_off_t) {
  const auto& client = *static_cast<const GenericHTTPClient*>(self);
  if (client.quit_ && client.quit_->load()) return 1;
  // `received` counts the bytes of this hop's body, also those curl skips
  // on a redirect it follows over a kept-alive connection. Beyond the cut
  // with nothing stored, that is such a skipped body: end it there.
  return static_cast<std::size_t>(received) > kMaxBody && client.count_ == 0 ? 1 : 0;
}

std::size_t GenericHTTPClient::Perform(const QString& url) {
  const CurlLibrary* const curl = LoadCurlLibrary();
  if (!curl) return 0;
  const auto address = BuildAddress(*curl, SplitUrl(url));
  if (!address) return 0;
  // Declared before the handle that uses it, so it outlives the handle.
  const std::unique_ptr<curl_slist, ListCleanup> headers(
      curl->slist_append(nullptr, "Accept: */*"));
  if (!headers) return 0;
  const std::unique_ptr<CURL, EasyCleanup> easy(curl->easy_init());
  if (!easy) return 0;

  CURL* const e = easy.get();
  curl->easy_setopt(e, CURLOPT_CURLU, address.get());
  curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed a few hops, and only to the web. Each hop is a
  // transfer of its own under the same limits: its connection under the
  // connect time-out, its bytes under the stall limit, and only the last
  // hop's body reaches OnBody and its cut; the pages of the redirects
  // curl ends or skips, and OnProgress cuts the skipped ones.
  curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl->easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
  curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl->easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  curl->easy_setopt(e, CURLOPT_USERAGENT, kUserAgent);
  curl->easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
  curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits_.connect_timeout.count()));
  curl->easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl->easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.stall_time.count()));
  curl->easy_setopt(e, CURLOPT_BUFFERSIZE, static_cast<long>(kChunkSize));
  curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &GenericHTTPClient::OnBody);
  curl->easy_setopt(e, CURLOPT_WRITEDATA, this);
  // Quitting must not wait for a name lookup that hangs.
  curl->easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  curl->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &GenericHTTPClient::OnProgress);
  curl->easy_setopt(e, CURLOPT_XFERINFODATA, this);

  const CURLcode result = curl->easy_perform(e);
  long status = 0;
  curl->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  switch (result) {
    case CURLE_OK:
      return count_;
    case CURLE_WRITE_ERROR:
      return cut_ ? count_ : 0;
    case CURLE_ABORTED_BY_CALLBACK:
      return 0;  // quitting, or a redirect's page beyond the cut
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL:  // a redirect off the web
      return 0;
    default:
      // A read that fails once the response has begun keeps what came
      // before it; without a response there is nothing.
      return status != 0 ? count_ : 0;
  }
}

}  // namespace wendrup
