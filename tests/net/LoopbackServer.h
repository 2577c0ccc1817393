// A small HTTP server on 127.0.0.1 for the network tests: real sockets, one
// thread per connection, the reply chosen by a handler per request. It
// records every request head as it arrived on the wire.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wendrup::testing {

class LoopbackServer {
 public:
  struct Reply {
    std::string bytes;    // sent as they are; then the connection closes
    bool silent = false;  // say nothing and keep the connection open until the client leaves
  };
  // Runs on the connection's thread with the request's path and its raw head
  // (request line and headers); it may block, for a test that holds a reply back.
  using Handler = std::function<Reply(const std::string& path, const std::string& head)>;

  enum class Transport { Plain, SelfSignedTls };

  explicit LoopbackServer(Handler handler, Transport transport = Transport::Plain);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::uint16_t Port() const { return port_; }
  std::string HostPort() const;                    // "127.0.0.1:port"
  std::string Url(const std::string& path) const;  // "http://127.0.0.1:port" + path

  // The raw heads received so far, in order. A TLS hello that reached a
  // plain server is recorded as the bytes it began with.
  std::vector<std::string> Heads() const;
  // Waits (generously) until `count` requests have arrived.
  bool WaitForRequests(std::size_t count) const;
  // Connections accepted so far, whether or not a request came over them.
  int Connections() const { return accepted_; }
  // TLS handshakes the server saw fail.
  int FailedHandshakes() const { return failed_handshakes_; }

  // A complete HTTP/1.0 response.
  static std::string Response(int status, const std::string& body,
                              const std::string& content_type = "text/plain");

 private:
  struct Tls;
  void AcceptLoop();
  void Serve(int fd);
  void Record(std::string head);
  bool Stopping(int fd) const;

  Handler handler_;
  std::unique_ptr<Tls> tls_;
  int listen_fd_ = -1;
  int stop_pipe_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::atomic<int> failed_handshakes_{0};
  std::atomic<int> accepted_{0};

  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<std::string> heads_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace wendrup::testing
