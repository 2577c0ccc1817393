// One fetch of a 100 kB body from a loopback server: GenericHTTPClient
// against the curl command-line tool making the same request. The tool's
// time includes starting its process, as a fetch by it always would.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "net/GenericHTTPClient.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawnp so that the curl tool
// runs with this process's environment.
extern char** environ;

namespace {

// Shared by the server's Content-Length, the check for a short fetch and the throughput figures,
// so they change together.
constexpr std::size_t kBodySize = 100000;

// Answers every connection with the same HTTP/1.0 response, one at a time.
class BodyServer {
 public:
  // Builds the whole response up front, so that answering costs little more than the sends. The
  // thread starts last, when the socket and response it uses are in place, and only if the stop
  // pipe exists, since that pipe is the way to end it.
  BodyServer() {
    response_ = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                std::to_string(kBodySize) + "\r\n\r\n" + std::string(kBodySize, 'b');
    listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listen_fd_, 64);
    // The port was left at 0, so the system picked a free one at bind; it is read back here for
    // the URL.
    socklen_t length = sizeof address;
    ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) +
           "/calc/notice.php?v=1.1.9.7";
    if (::pipe(stop_) == 0) thread_ = std::thread(&BodyServer::Run, this);
  }
  // Closing the pipe's write end wakes the poll in Run, which then returns. The join must come
  // before the other two closes, because Run still polls those descriptors until it ends.
  ~BodyServer() {
    ::close(stop_[1]);
    if (thread_.joinable()) thread_.join();
    ::close(stop_[0]);
    ::close(listen_fd_);
  }
  const std::string& Url() const { return url_; }

 private:
  void Run() {
    for (;;) {
      pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      // Tests for any event, since closing the write end may report a hang-up without POLLIN.
      // Looking here before accepting lets a stop win over a waiting connection.
      if (fds[1].revents) return;
      const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      std::string head;
      char buffer[2048];
      // The blank line that ends the request may be split over two reads, so the search covers
      // everything received so far, not just the last piece.
      while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
      }
      // One send may take only part of the 100 kB, so the loop continues from the first unsent
      // byte. MSG_NOSIGNAL turns a client that has gone away into an error return instead of a
      // SIGPIPE that would end the benchmark.
      for (std::size_t sent = 0; sent < response_.size();) {
        const ssize_t n =
            ::send(fd, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
      }
      ::shutdown(fd, SHUT_WR);
      ::close(fd);
    }
  }

  std::string response_;
  std::string url_;
  int listen_fd_ = -1;
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

BodyServer& Server() {
  // Started at the first call and shared by the benchmarks; its destructor stops the thread at
  // program exit.
  static BodyServer server;
  return server;
}

void BM_FetchGenericHTTPClient(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count; the
  // static makes the global set-up happen once, outside the timed loop.
  static const bool curl_ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curl_ready) return state.SkipWithError("curl_global_init failed");
  const QString url = QString::fromStdString(Server().Url());
  for (auto _ : state) {
    wendrup::GenericHTTPClient client;
    if (client.Fetch(url) != kBodySize) return state.SkipWithError("short fetch");
    benchmark::DoNotOptimize(client.Body().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBodySize));
}
// Wall-clock time is used because much of a fetch is spent waiting for the server thread, which
// this thread's CPU time would leave out.
BENCHMARK(BM_FetchGenericHTTPClient)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs the curl tool, without a shell, fetching the body `fetches` times
// over fresh connections; false when it fails.
bool RunCurlTool(const std::string& url, int fetches) {
  std::vector<std::string> args = {"curl",      "--silent",     "--fail-with-body",
                                   "--http1.0", "--user-agent", "ORVANTA_CALC(0.9/;p)"};
  // Each URL needs its own --output, so the pair is repeated: 20 fetches add 60 arguments to the
  // first six.
  for (int i = 0; i < fetches; ++i) args.insert(args.end(), {"--output", "/dev/null", url});
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must therefore stay unchanged until the
  // spawn. The null added below marks the end of the list.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A tool ended by a signal counts as failed, as does a non-zero exit; --fail-with-body gives
  // such an exit for HTTP errors.
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One fetch by the tool, its start-up included.
void BM_FetchCurlTool(benchmark::State& state) {
  const std::string url = Server().Url();
  for (auto _ : state)
    if (!RunCurlTool(url, 1)) return state.SkipWithError("curl missing or failed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBodySize));
}
BENCHMARK(BM_FetchCurlTool)->Unit(benchmark::kMillisecond)->UseRealTime();

// The transfer alone: one tool process makes 20 fetches; the time is per fetch.
void BM_FetchCurlToolPerFetchOf20(benchmark::State& state) {
  constexpr int kFetches = 20;
  const std::string url = Server().Url();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunCurlTool(url, kFetches)) return state.SkipWithError("curl missing or failed");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Each iteration reports the mean of its 20 fetches: a run of 100 ms counts as 5 ms. A
    // twentieth of the process start-up is still in that figure. The byte count below therefore
    // takes one body per iteration.
    state.SetIterationTime(elapsed.count() / kFetches);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBodySize));
}
BENCHMARK(BM_FetchCurlToolPerFetchOf20)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
