/*
 * Runs a small HTTP server on a free loopback port, plain or over TLS, for tests to fetch from.
 * One thread accepts connections and starts another for each, which reads a request head, records
 * it, asks the handler for a reply and sends it, or stays silent until the client leaves. The
 * heads and the list of threads are shared under one mutex, and a condition variable announces
 * each new head. Closing the write end of a pipe stops the polling threads, so the destructor can
 * join them before it closes the descriptors they use.
 */
#include "tests/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace wendrup::testing {
namespace {

// Reading stops once the head has reached this size without a blank line; it is then recorded but
// not answered.
constexpr std::size_t kMaxHead = 64 * 1024;
constexpr auto kGenerousWait = std::chrono::seconds(20);

// For "GET /x HTTP/1.0" the spaces are at 3 and 6, so two characters from position 4 give "/x".
// Without a second space the rest of the head is returned.
std::string PathOf(const std::string& head) {
  const std::size_t first = head.find(' ');
  if (first == std::string::npos) return {};
  const std::size_t second = head.find(' ', first + 1);
  return head.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

void SendAll(int fd, const std::string& bytes) {
  for (std::size_t sent = 0; sent < bytes.size();) {
    // A client that stops reading early, as at the body cut, closes the connection while bytes are
    // still being sent. MSG_NOSIGNAL turns the SIGPIPE that would end the test program into an
    // error, and sending just stops.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

// A self-signed certificate for 127.0.0.1, made afresh for each server.
struct LoopbackServer::Tls {
  SSL_CTX* context = nullptr;

  Tls() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // Versions count from zero, so 2 means X.509 v3, which the extension below requires.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // The name matches, so only the missing trust can make a client refuse it.
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &v3, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes last, because the signature covers the fields and the extension set above.
    X509_sign(cert, key, EVP_sha256());
    context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context, cert);
    SSL_CTX_use_PrivateKey(context, key);
    // The context holds its own references to certificate and key, so both can be released here.
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  ~Tls() { SSL_CTX_free(context); }
};

LoopbackServer::LoopbackServer(Handler handler, Transport transport)
    : handler_(std::move(handler)) {
  if (transport == Transport::SelfSignedTls) tls_ = std::make_unique<Tls>();
  if (::pipe(stop_pipe_) != 0) throw std::runtime_error("pipe");
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  if (listen_fd_ < 0 ||
      ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listen_fd_, 16) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  socklen_t length = sizeof address;
  ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&address), &length);
  // Binding to port 0 let the kernel choose; the number is read back for the addresses handed to
  // tests.
  port_ = ntohs(address.sin_port);
  // Started last, since the loop uses the pipe, the listening socket and the TLS context at once.
  acceptor_ = std::thread(&LoopbackServer::AcceptLoop, this);
}

LoopbackServer::~LoopbackServer() {
  ::close(stop_pipe_[1]);  // wakes every poll below
  // Once the acceptor has ended, no further connection thread can be added to the list.
  acceptor_.join();
  std::vector<std::thread> connections;
  {
    const std::lock_guard lock(mutex_);
    connections.swap(connections_);
  }
  // Joined without the mutex, which a connection thread still needs to record its head; holding it
  // here would deadlock.
  for (std::thread& connection : connections) connection.join();
  ::close(listen_fd_);
  ::close(stop_pipe_[0]);
}

std::string LoopbackServer::HostPort() const { return "127.0.0.1:" + std::to_string(port_); }

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://" + HostPort() + path;
}

std::vector<std::string> LoopbackServer::Heads() const {
  const std::lock_guard lock(mutex_);
  // A copy, so a test can look through it while connection threads go on adding heads.
  return heads_;
}

bool LoopbackServer::WaitForRequests(std::size_t count) const {
  std::unique_lock lock(mutex_);
  // False when the requests have not arrived within the generous wait.
  return arrived_.wait_for(lock, kGenerousWait, [&] { return heads_.size() >= count; });
}

std::string LoopbackServer::Response(int status, const std::string& body,
                                     const std::string& content_type) {
  return "HTTP/1.0 " + std::to_string(status) + " Whatever\r\nContent-Type: " + content_type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void LoopbackServer::Record(std::string head) {
  {
    const std::lock_guard lock(mutex_);
    heads_.push_back(std::move(head));
  }
  arrived_.notify_all();
}

// Waits until `fd` has something to read (or has closed); false when the
// server is being destroyed first.
bool LoopbackServer::Stopping(int fd) const {
  pollfd fds[2] = {{fd, POLLIN, 0}, {stop_pipe_[0], POLLIN, 0}};
  while (::poll(fds, 2, -1) < 0) {
  }
  // Closing the pipe's write end raises a hang-up on its read end, so this is true once the server
  // is being destroyed, even if the other descriptor is ready as well.
  return fds[1].revents != 0;
}

void LoopbackServer::AcceptLoop() {
  for (;;) {
    if (Stopping(listen_fd_)) return;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++accepted_;
    const std::lock_guard lock(mutex_);
    connections_.emplace_back(&LoopbackServer::Serve, this, fd);
  }
}

void LoopbackServer::Serve(int fd) {
  SSL* ssl = nullptr;
  if (tls_) {
    timeval timeout{10, 0};  // a client that vanishes mid-handshake must not hold the server
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ssl = SSL_new(tls_->context);
    SSL_set_fd(ssl, fd);
    // A failed handshake is counted but leaves no head, so tests can tell a refused certificate
    // from a request.
    if (SSL_accept(ssl) != 1) {
      ++failed_handshakes_;
      SSL_free(ssl);
      ::close(fd);
      return;
    }
  }
  auto receive = [&](char* buffer, int size) -> int {
    if (ssl) return SSL_read(ssl, buffer, size);
    // Plain reads first wait for data or the stop signal, and a stop looks like a failed read to
    // the loop below. TLS reads rely on the receive timeout set above instead.
    if (Stopping(fd)) return -1;
    return static_cast<int>(::recv(fd, buffer, static_cast<std::size_t>(size), 0));
  };

  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxHead) {
    const int n = receive(buffer, sizeof buffer);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
    // Without this the loop would wait for a blank line while the client waits for a handshake
    // reply.
    if (!ssl && head[0] == '\x16') break;  // a TLS hello: no HTTP will follow
  }
  const bool is_http = head.find("\r\n\r\n") != std::string::npos;
  if (is_http) head.resize(head.find("\r\n\r\n") + 4);
  // Recorded before the handler runs, so a test can wait for a request whose reply is held back. A
  // connection that sent nothing leaves an empty head.
  Record(head);
  if (is_http) {
    const Reply reply = handler_(PathOf(head), head);
    if (reply.silent) {
      // Until the client gives up (or the server ends).
      while (!Stopping(fd) && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
      }
    } else if (ssl) {
      SSL_write(ssl, reply.bytes.data(), static_cast<int>(reply.bytes.size()));
      SSL_shutdown(ssl);
    } else {
      SendAll(fd, reply.bytes);
      ::shutdown(fd, SHUT_WR);
    }
  }
  if (ssl) SSL_free(ssl);
  ::close(fd);
}

}  // namespace wendrup::testing
