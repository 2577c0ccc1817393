// GenericHTTPClient against a real HTTP server on the loopback interface.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/GenericHTTPClient.h"
#include "tests/net/LoopbackServer.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/ScopedEnv.h"

namespace wendrup::testing {
namespace {

// The bytes are read as UTF-8, so a test can put raw non-ASCII bytes into an address.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Built from the stored size and not from the terminator, so a zero byte inside a body would
// survive and the terminator after it is left out.
std::string BodyOf(const GenericHTTPClient& client) {
  return std::string(client.Body().data(), static_cast<std::size_t>(client.Body().size()));
}

// A server that answers every request with `reply`.
class HttpClientTest : public ::testing::Test {
 protected:
  // Declared before the server, so it outlives the connection threads that the server's destructor
  // joins. Tests fill it in before they fetch, because the handler copies it on a connection
  // thread without a lock.
  LoopbackServer::Reply reply_;
  LoopbackServer server_{[this](const std::string&, const std::string&) { return reply_; }};
};

// The reply is six bytes long, which is the count Fetch returns; index 6 is the terminator stored
// behind the body and not counted.
TEST_F(HttpClientTest, SendsTheProgramsRequest) {
  reply_.bytes = LoopbackServer::Response(200, "N|a|b\n");
  GenericHTTPClient client;
  ASSERT_EQ(client.Fetch(Q(server_.Url("/calc/notice.php?v=1.1.9.7"))), 6u);
  EXPECT_EQ(BodyOf(client), "N|a|b\n");
  EXPECT_EQ(client.Body().data()[6], '\0');

  const std::string head = server_.Heads().at(0);
  EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /calc/notice.php?v=1.1.9.7 HTTP/1.0");
  EXPECT_NE(head.find("\r\nUser-Agent: ORVANTA_CALC(0.9/;p)\r\n"), std::string::npos) << head;
  EXPECT_NE(head.find("\r\nHost: " + server_.HostPort() + "\r\n"), std::string::npos) << head;
  // The match starts at the line break before the header, so searching again from four characters
  // on skips this header's own first letters and finds only a further one, Accept-Encoding
  // included.
  const std::size_t accept = head.find("\r\nAccept: */*\r\n");
  EXPECT_NE(accept, std::string::npos) << head;
  EXPECT_EQ(head.find("Accept", accept + 4), std::string::npos) << "one Accept header only, "
                                                                   "no compression asked for";
}

// Sent raw, the CR LF would end the request line and turn the rest into a header of its own.
// Space, CR, LF and the three UTF-8 bytes become lower-case percent codes, while the colon,
// slashes and query marks stay as they are.
TEST_F(HttpClientTest, BytesThatWouldBreakTheRequestLineAreEncoded) {
  reply_.bytes = LoopbackServer::Response(200, "x");
  GenericHTTPClient client;
  client.Fetch(Q(server_.Url("/a b\r\nX: y/\xEB\xB0\xB0.gif?q=1 2")));
  const std::string head = server_.Heads().at(0);
  EXPECT_EQ(head.substr(0, head.find("\r\n")),
            "GET /a%20b%0d%0aX:%20y/%eb%b0%b0.gif?q=1%202 HTTP/1.0");
}

TEST_F(HttpClientTest, WhatTheResponseYields) {
  const std::string page = "<html>not found</html>";
  struct Case {
    const char* name;
    // The raw bytes the server sends, status line included, so a case can promise a length it does
    // not keep or give none. Without a length the body ends when the server shuts down its sending
    // side.
    std::string response;
    std::string body;  // stored; its size is the count
  };
  const Case cases[] = {
      {"the status code is not examined", LoopbackServer::Response(404, page, "text/html"), page},
      {"an empty body counts as a failure", LoopbackServer::Response(200, ""), ""},
      {"a body ended by the closing connection", "HTTP/1.0 200 OK\r\n\r\nhello", "hello"},
      // The read that fails keeps what came before it.
      {"a body cut short",
       "HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(300, 'p'),
       std::string(300, 'p')},
      {"exactly the cut", LoopbackServer::Response(200, std::string(100000, 'c')),
       std::string(100000, 'c')},
  };
  for (const Case& c : cases) {
    reply_.bytes = c.response;
    // A new client for each case, so no body is carried over from the case before.
    GenericHTTPClient client;
    EXPECT_EQ(client.Fetch(Q(server_.Url("/f"))), c.body.size()) << c.name;
    EXPECT_EQ(BodyOf(client), c.body) << c.name;
  }
}

TEST_F(HttpClientTest, ALongBodyIsCutAfterTheChunkThatCrossesTheMark) {
  std::string body(150000, '\0');
  // A repeating alphabet makes a lost or doubled chunk visible: 1,024 % 26 is 10, so the letters
  // after it would be shifted and the prefix comparison below would fail.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
  reply_.bytes = LoopbackServer::Response(200, body);
  GenericHTTPClient client;
  const std::size_t count = client.Fetch(Q(server_.Url("/long")));
  // Cut at 100,000 bytes: at most 99,999 stored before the last chunk of 1,024.
  EXPECT_GE(count, 100000u);
  EXPECT_LE(count, 101023u);
  EXPECT_EQ(BodyOf(client), body.substr(0, count));
  // The terminator follows the last byte kept, also when the body was cut.
  EXPECT_EQ(client.Body().data()[count], '\0');
}

// The addresses are empty, without a host, with a port above 65535, with a user name, and with a
// space after the host. The last two carry the real port, so a client that accepted them would
// reach this server and show up in its heads.
TEST_F(HttpClientTest, UnusableAddressesFailWithoutARequest) {
  reply_.bytes = LoopbackServer::Response(200, "x");
  const std::string port = std::to_string(server_.Port());
  const std::string urls[] = {"", "http:///x", "http://127.0.0.1:99999/x",
                              "http://user@127.0.0.1:" + port + "/x",
                              "http://127.0.0.1 :" + port + "/x"};
  for (const std::string& url : urls) {
    GenericHTTPClient client;
    EXPECT_EQ(client.Fetch(Q(url)), 0u) << url;
  }
  EXPECT_TRUE(server_.Heads().empty());
}

TEST_F(HttpClientTest, ARefusedConnectionYieldsNothing) {
  std::string url;
  {
    // This server lives just long enough to be given a free port. Its destructor closes the
    // listening socket, so the address then names a port that refuses connections.
    LoopbackServer gone(
        [](const std::string&, const std::string&) { return LoopbackServer::Reply{}; });
    url = gone.Url("/x");
  }
  GenericHTTPClient client;
  EXPECT_EQ(client.Fetch(Q(url)), 0u);
  EXPECT_EQ(client.Body().size(), 0);
}

TEST_F(HttpClientTest, ASilentServerIsLeftAtTheStallLimit) {
  // The server reads the request and then holds the connection open without sending a byte, so the
  // end has to come from the client.
  reply_.silent = true;
  GenericHTTPClient client(nullptr, FetchLimits{std::chrono::seconds(5), std::chrono::seconds(1)});
  const Watchdog watchdog("a fetch from a silent server with a stall limit of one second");
  EXPECT_EQ(client.Fetch(Q(server_.Url("/silent"))), 0u);
}

TEST_F(HttpClientTest, QuittingEndsAFetchInProgress) {
  reply_.silent = true;
  // Atomic, because the quitter thread sets it while the fetch on this thread reads it. It is
  // declared before the client, which keeps a pointer to it.
  std::atomic<bool> quit{false};
  // Only quitting can end this fetch before the watchdog does.
  GenericHTTPClient client(&quit,
                           FetchLimits{std::chrono::seconds(3600), std::chrono::seconds(3600)});
  std::thread quitter([&] {
    // Waiting for the recorded request makes the flag change during the fetch; set earlier, it
    // would only test a fetch that never began.
    server_.WaitForRequests(1);
    quit = true;
  });
  const Watchdog watchdog("a fetch after the quit flag was set");
  // An expectation and not an assertion: returning here would destroy a thread that has not been
  // joined, which terminates the program.
  EXPECT_EQ(client.Fetch(Q(server_.Url("/silent"))), 0u);
  quitter.join();
}

// A server of redirects: /hop/N sends on to /hop/N-1, and /hop/0 answers.
class RedirectTest : public ::testing::Test {
 protected:
  // The location goes into the header unchanged, so it may be a bare path or a full address. The
  // length is given even for an empty page, so the client knows where the page ends.
  static std::string Redirect(const std::string& location, const std::string& body = "") {
    return "HTTP/1.0 302 Found\r\nLocation: " + location +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }
  // Runs on the server's connection threads and chooses by path alone. It may call the server's
  // own Url, since the port is known before the first connection is accepted.
  LoopbackServer::Reply Answer(const std::string& path) {
    if (path.starts_with("/hop/")) {
      // The number follows the five characters of the prefix: "/hop/3" gives 3 and redirects to
      // "/hop/2", until 0 answers with the seven bytes of "arrived".
      const int left = std::stoi(path.substr(5));
      // Each redirect with a page of its own, which is never the body.
      if (left > 0) return {Redirect("/hop/" + std::to_string(left - 1), "moved"), false};
      return {LoopbackServer::Response(200, "arrived"), false};
    }
    if (path == "/to-long") return {Redirect(server_.Url("/long")), false};
    if (path == "/long") return {LoopbackServer::Response(200, long_body_), false};
    if (path == "/to-silent") return {Redirect("/silent"), false};
    if (path == "/silent") return {"", true};
    // What follows the four characters of the prefix becomes the location as it stands, which lets
    // a test redirect to any scheme.
    if (path.starts_with("/to/")) return {Redirect(path.substr(4)), false};
    return {LoopbackServer::Response(404, "none"), false};
  }

  // Like the reply above, declared before the server so that it outlives the threads reading it.
  std::string long_body_ = std::string(150000, 'r');
  LoopbackServer server_{
      [this](const std::string& path, const std::string&) { return Answer(path); }};
};

TEST_F(RedirectTest, FiveHopsAreFollowedASixthIsNot) {
  struct Case {
    int hops;
    // Five hops take six requests, /hop/5 down to /hop/0, and yield 7 bytes. Six hops also take
    // six, /hop/6 down to /hop/1, whose answer is the sixth redirect, so the count is 0.
    std::size_t count;
  } const cases[] = {{1, 7}, {5, 7}, {6, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hops);
    // The server is shared by the cases, so each one counts only the requests added since this
    // point.
    const std::size_t before = server_.Heads().size();
    GenericHTTPClient client;
    EXPECT_EQ(client.Fetch(Q(server_.Url("/hop/" + std::to_string(c.hops)))), c.count);
    EXPECT_EQ(BodyOf(client), c.count ? "arrived" : "");
    // Every hop is asked for up to the sixth redirect, which is refused.
    EXPECT_EQ(server_.Heads().size() - before, static_cast<std::size_t>(std::min(c.hops + 1, 6)));
  }
  // The hops send the program's request too.
  const std::string head = server_.Heads().back();
  // The last request belongs to the six-hop case, which stops at /hop/1.
  EXPECT_EQ(head.substr(0, head.find("\r\n")), "GET /hop/1 HTTP/1.0");
  EXPECT_NE(head.find("\r\nUser-Agent: ORVANTA_CALC(0.9/;p)\r\n"), std::string::npos) << head;
}

TEST_F(RedirectTest, OnlyWebAddressesAreFollowed) {
  const std::string port = std::to_string(server_.Port());
  // None of these is http or https. Those with the loopback port would connect to this very
  // server, which records a connection even when its bytes are not HTTP, so following one would
  // raise the request count.
  const std::string targets[] = {"file:///etc/passwd", "ftp://127.0.0.1:" + port + "/hop/0",
                                 "gopher://127.0.0.1:" + port + "/", "dict://127.0.0.1:" + port,
                                 "scp://127.0.0.1:" + port + "/x"};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    const std::size_t before = server_.Heads().size();
    GenericHTTPClient client;
    EXPECT_EQ(client.Fetch(Q(server_.Url("/to/" + target))), 0u);
    EXPECT_EQ(server_.Heads().size() - before, 1u) << "nothing after the refused redirect";
  }
}

TEST_F(RedirectTest, TheRedirectedBodyIsCutAsAnyOther) {
  GenericHTTPClient client;
  const std::size_t count = client.Fetch(Q(server_.Url("/to-long")));
  // Cut at 100,000 bytes: at most 99,999 stored before the last chunk of 1,024.
  EXPECT_GE(count, 100000u);
  EXPECT_LE(count, 101023u);
  EXPECT_EQ(BodyOf(client), long_body_.substr(0, count));
}

// Over a kept-alive connection curl would read a redirect's page to its
// end without storing it; a page beyond the cut ends the fetch instead.
TEST_F(RedirectTest, ARedirectsPageBeyondTheCutEndsTheFetch) {
  const auto kept_alive = [](std::size_t page) {
    // An HTTP/1.1 answer with a length and no "Connection: close" lets curl regard the connection
    // as reusable, which the HTTP/1.0 answers of the other tests do not.
    return "HTTP/1.1 302 Found\r\nLocation: /hop/0\r\nContent-Length: " + std::to_string(page) +
           "\r\n\r\n" + std::string(page, 'p');
  };
  struct Case {
    std::size_t page;
    // A page of 50,000 bytes stays under the cut, so the redirect is followed and "arrived" is
    // stored. One of 20,000,000 ends the fetch with nothing, and the second request is never made.
    std::size_t count;
  } const cases[] = {{50000, 7}, {20000000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const std::string response = kept_alive(c.page);
    // A server for each case, since its handler refers to this round's response; the response is
    // declared first and so outlives it.
    LoopbackServer server([&](const std::string& path, const std::string&) {
      return LoopbackServer::Reply{
          path == "/hop/0" ? LoopbackServer::Response(200, "arrived") : response, false};
    });
    GenericHTTPClient client;
    EXPECT_EQ(client.Fetch(Q(server.Url("/start"))), c.count);
    EXPECT_EQ(server.Heads().size(), c.count ? 2u : 1u);
  }
}

TEST_F(RedirectTest, ASilentHopIsLeftAtTheStallLimit) {
  GenericHTTPClient client(nullptr, FetchLimits{std::chrono::seconds(5), std::chrono::seconds(1)});
  const Watchdog watchdog("a redirect to a silent server with a stall limit of one second");
  EXPECT_EQ(client.Fetch(Q(server_.Url("/to-silent"))), 0u);
  // Both the redirect and its target were asked for, so the limit ended the second hop and not the
  // first.
  EXPECT_EQ(server_.Heads().size(), 2u);
}

TEST_F(HttpClientTest, HttpsSpeaksTlsToThePort) {
  reply_.bytes = LoopbackServer::Response(200, "plain");
  GenericHTTPClient client;
  EXPECT_EQ(client.Fetch(Q("https://" + server_.HostPort() + "/x")), 0u);
  // The plain server records the first bytes it gets even though they are no HTTP request, then
  // closes, so the handshake fails. The size is asserted because the next line indexes the list.
  ASSERT_EQ(server_.Heads().size(), 1u);
  EXPECT_EQ(server_.Heads()[0].at(0), '\x16') << "a TLS handshake record, not a GET";
}

TEST(HttpClientTls, AnUntrustedCertificateIsRefused) {
  LoopbackServer server(
      [](const std::string&, const std::string&) {
        return LoopbackServer::Reply{LoopbackServer::Response(200, "secret"), false};
      },
      LoopbackServer::Transport::SelfSignedTls);
  GenericHTTPClient client;
  EXPECT_EQ(client.Fetch(Q("https://" + server.HostPort() + "/x")), 0u);
  // The server counts the failure on its own thread, possibly after Fetch has returned, so the
  // test waits for it. Only then does an empty list of heads mean something.
  EXPECT_TRUE(WaitUntil([&] { return server.FailedHandshakes() == 1; }));
  EXPECT_TRUE(server.Heads().empty()) << "no request may follow a refused certificate";
}

// The proxy comes from the environment, as on any Linux program.
TEST_F(HttpClientTest, UsesTheProxyOfTheEnvironment) {
  reply_.bytes = LoopbackServer::Response(200, "via proxy");
  std::size_t count = 0;
  {
    const testing::ScopedEnv proxy("http_proxy", server_.Url("").c_str());
    // Either spelling could exempt the host from the proxy, so both are overridden along with
    // setting the proxy.
    const testing::ScopedEnv no_proxy("no_proxy", nullptr), no_proxy_upper("NO_PROXY", nullptr);
    GenericHTTPClient client;
    count = client.Fetch(QStringLiteral("http://notice.example/calc/notice.php?v=1.1.9.7"));
  }
  EXPECT_EQ(count, 9u);
  const std::string head = server_.Heads().at(0);
  // A proxy is sent the full address in the request line, where a server contacted directly gets
  // only the path. The host name is reserved for examples, so the answer can only have come
  // through the proxy.
  EXPECT_EQ(head.substr(0, head.find("\r\n")),
            "GET http://notice.example/calc/notice.php?v=1.1.9.7 HTTP/1.0");
}

}  // namespace
}  // namespace wendrup::testing
