// The model download against a loopback HTTP server that plays the model hub.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "common/crypto.h"
#include "llm_fixture.h"

namespace quorv::testing {
namespace {

struct HubReply {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::string> headers;
  std::string body;
  bool length_known = true;  // else the end of the body is the end of the connection
  bool stall = false;        // send the body, then keep the connection open and silent
};

// Serves one request per connection on 127.0.0.1, answering with `respond`,
// and keeps every request head it received.
class LoopbackHub {
 public:
  explicit LoopbackHub(std::function<HubReply(const std::string& head)> respond)
      : respond_(std::move(respond)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0, from the zeroed address, lets the system pick a free port; getsockname then tells
    // which, and url() is built from it.
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // Stops the serving thread and waits for it. On Linux, shutdown wakes an accept that is blocked,
  // which closing the descriptor alone would not do; accept then fails and serve() returns.
  ~LoopbackHub() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/model.gguf"; }
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> held(mutex_);
    return requests_;
  }

 private:
  void serve() {
    while (!stopping_) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      answer(client);
      close(client);
    }
  }

  void answer(int client) {
    std::string head;
    char buffer[4096];
    // The empty line may be split between two reads, so the whole head so far is searched each
    // time.
    while (head.find("\r\n\r\n") == std::string::npos) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      head.append(buffer, static_cast<size_t>(got));
    }
    {
      // Recorded before the reply goes out, so a test that has its answer also finds the request
      // listed.
      std::lock_guard<std::mutex> held(mutex_);
      requests_.push_back(head);
    }
    HubReply reply = respond_(head);
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason +
                      "\r\nConnection: close\r\n";
    for (const auto& header : reply.headers) out += header + "\r\n";
    if (reply.length_known) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += "\r\n" + reply.body;
    // The head is built anew here: a body of 100 bytes is announced as 1000, so the client keeps
    // waiting for 900 more.
    if (reply.stall) {
      // Declare more than is sent, then say nothing until the client gives up.
      out = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " +
            std::to_string(reply.body.size() * 10) + "\r\n" +
            (reply.headers.empty() ? "" : reply.headers[0] + "\r\n") + "\r\n" + reply.body;
    }
    for (size_t sent = 0; sent < out.size();) {
      // send may take only part of the bytes. MSG_NOSIGNAL turns a client that hung up into an
      // error return instead of a SIGPIPE that would end the test program.
      ssize_t wrote = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
      if (wrote <= 0) return;
      sent += static_cast<size_t>(wrote);
    }
    if (reply.stall) {
      // Returns as soon as the client closes, and after 20 seconds at the latest.
      pollfd waiting{client, POLLIN, 0};
      poll(&waiting, 1, 20000);
    }
  }

  std::function<HubReply(const std::string&)> respond_;
  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requests_;  // guarded by mutex_
};

// The bytes follow from their index alone, so each run has the same file and digest, and they
// vary, so a part put at the wrong offset shows.
std::string model_bytes() {
  std::string bytes(300'000, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 13);
  return bytes;
}

// The value of the Range header, empty when there is none: "Range: bytes=1000-" gives
// "bytes=1000-". The 7 is the length of "Range: ".
std::string range_of(const std::string& head) {
  const auto at = head.find("Range: ");
  if (at == std::string::npos) return "";
  return head.substr(at + 7, head.find("\r\n", at) - at - 7);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Answers like the hub: the whole file, or the asked range with 206.
HubReply serve_file(const std::string& head, const std::string& file,
                    std::vector<std::string> headers = {}) {
  HubReply reply{.headers = std::move(headers), .body = file};
  if (auto range = range_of(head); !range.empty()) {
    // Skips the 6 characters of "bytes="; stoul stops at the dash, so "bytes=1000-" gives 1000.
    const size_t from = std::stoul(range.substr(6));
    reply.status = 206;
    reply.reason = "Partial Content";
    reply.body = file.substr(from);
    // The last position is inclusive: from 1000 in a file of 300000 bytes this is "bytes
    // 1000-299999/300000".
    reply.headers.push_back("Content-Range: bytes " + std::to_string(from) + "-" +
                            std::to_string(file.size() - 1) + "/" + std::to_string(file.size()));
  }
  return reply;
}

// Runs the download command against a hub that the test sets up: use() points the model source at
// it, download() makes the call and checks that the running flag is clear again.
class LlmDownload : public LlmTest {
 protected:
  // Empty in place of the inherited SetUp, because the source needs the hub's port and is set
  // later by use().
  void SetUp() override {}

  // An empty `pinned` leaves the digest to come from the hub's X-Linked-Etag header.
  void use(LoopbackHub& hub, std::string pinned) {
    llm::ModelSource source;
    source.url = hub.url();
    source.bytes = file.size();
    source.sha256 = std::move(pinned);
    source.connect_timeout = std::chrono::seconds(5);
    // Short, so that the stall test ends well before the hub stops waiting at 20 seconds.
    source.stall_time = std::chrono::seconds(1);
    source.stall_bytes_per_second = 1;
    start(std::move(source));
  }
  Answer download() {
    Answer answer = app->call("llm_download_model");
    EXPECT_FALSE(state->downloading.load()) << "cleared on every exit";
    return answer;
  }
  // Events pile up over the calls of one app, so the last one is kept; null when there was none.
  shell::Json last_progress() {
    shell::Json last;
    for (const auto& event : app->events())
      if (event.name == "llm-download-progress") last = event.payload;
    return last;
  }
  shell::Json completed() const {
    return {{"downloaded", file.size()}, {"total", file.size()}, {"pct", 100}};
  }

  // Must stay ahead of digest, which is computed from it: members are initialised in the order
  // they are declared.
  const std::string file = model_bytes();
  const std::string digest = hex_lower(sha256(file));
};

TEST_F(LlmDownload, FreshDownloadWithPinnedOrDeclaredDigest) {
  for (bool pinned : {true, false}) {
    LoopbackHub hub([&](const std::string& head) {
      return serve_file(head, file, {"X-Linked-Etag: \"" + digest + "\""});
    });
    use(hub, pinned ? digest : "");
    Answer answer = download();
    ASSERT_TRUE(answer.ok) << answer.text;
    EXPECT_EQ(answer.text, "null");
    EXPECT_EQ(read_file(model_file()), file);
    EXPECT_FALSE(std::filesystem::exists(partial_file()));
    EXPECT_EQ(last_progress(), completed());
    ASSERT_EQ(hub.requests().size(), 1u);
    EXPECT_EQ(range_of(hub.requests()[0]), "");
    EXPECT_EQ(app->call("llm_model_status").json()["downloaded"], true);

    // Already complete: nothing fetched, one final event.
    ASSERT_TRUE(download().ok);
    EXPECT_EQ(hub.requests().size(), 1u);
    EXPECT_EQ(last_progress(), completed());
    // Left in place, the model file would count as complete and the second round would fetch
    // nothing.
    std::filesystem::remove(model_file());
  }
}

TEST_F(LlmDownload, NoDigestAnywhereIsRefusedBeforeWriting) {
  LoopbackHub hub([&](const std::string& head) { return serve_file(head, file); });
  use(hub, "");
  Answer answer = download();
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.text,
            "model download request: the server declared no SHA-256 for the model file "
            "(X-Linked-Etag) and none is "
            "pinned");
  EXPECT_FALSE(std::filesystem::exists(partial_file()));
}

TEST_F(LlmDownload, ShortBodyKeepsThePartAndTheNextCallResumesWithARange) {
  int calls = 0;
  LoopbackHub hub([&](const std::string& head) {
    // Without a declared length the early close looks like a normal end, so only the expected size
    // of 300000 bytes shows that the body is short.
    if (calls++ == 0) return HubReply{.body = file.substr(0, 1000), .length_known = false};
    return serve_file(head, file);
  });
  use(hub, digest);
  Answer first = download();
  EXPECT_EQ(first.text, "download incomplete: 1000 of 300000 bytes \u2014 will resume on retry");
  EXPECT_EQ(read_file(partial_file()), file.substr(0, 1000));
  EXPECT_EQ(app->call("llm_model_status").json()["partial_bytes"], 1000);

  Answer second = download();
  ASSERT_TRUE(second.ok) << second.text;
  ASSERT_EQ(hub.requests().size(), 2u);
  EXPECT_EQ(range_of(hub.requests()[1]), "bytes=1000-");
  EXPECT_EQ(read_file(model_file()), file);
}

TEST_F(LlmDownload, RangeIgnoredOrRefusedRestartsFromZero) {
  for (int refused : {200, 416}) {
    LoopbackHub hub([&](const std::string& head) {
      if (range_of(head).empty()) return serve_file(head, file);
      if (refused == 416) return HubReply{.status = 416, .reason = "Range Not Satisfiable"};
      return HubReply{.body = file};  // the whole file despite the range
    });
    use(hub, digest);
    // These bytes are not the file's, so keeping them at a restart would break the digest.
    write_file(partial_file(), std::string(1000, 'x'));
    Answer answer = download();
    ASSERT_TRUE(answer.ok) << refused << ": " << answer.text;
    EXPECT_EQ(read_file(model_file()), file) << refused;
    EXPECT_EQ(range_of(hub.requests()[0]), "bytes=1000-");
    // After a 416 the file has to be asked for again without a range; a 200 already carries the
    // whole file in the first reply.
    EXPECT_EQ(hub.requests().size(), refused == 416 ? 2u : 1u);
    std::filesystem::remove(model_file());
  }
}

TEST_F(LlmDownload, ErrorStatusLeavesThePartialFileAlone) {
  LoopbackHub hub([](const std::string&) {
    // The body of an error reply must not end up in the partial file, which is compared byte for
    // byte below.
    return HubReply{.status = 404, .reason = "Not Found", .body = "nope"};
  });
  use(hub, digest);
  write_file(partial_file(), file.substr(0, 1000));
  Answer answer = download();
  EXPECT_EQ(answer.text, "model download failed: HTTP 404 Not Found");
  EXPECT_EQ(read_file(partial_file()), file.substr(0, 1000));
  EXPECT_TRUE(last_progress().is_null()) << "no event on failure";
}

TEST_F(LlmDownload, WrongDigestDiscardsThePartialFile) {
  LoopbackHub hub([&](const std::string& head) { return serve_file(head, file); });
  // Well formed but not this file's digest, so the transfer succeeds and only the final check
  // fails.
  use(hub, std::string(64, '0'));
  Answer answer = download();
  EXPECT_EQ(answer.text,
            "model checksum mismatch (got " + digest + ") \u2014 file discarded, please retry");
  EXPECT_FALSE(std::filesystem::exists(partial_file()));
  EXPECT_FALSE(std::filesystem::exists(model_file()));
}

TEST_F(LlmDownload, CompletePartialFileIsVerifiedInsteadOfResumed) {
  for (bool pinned : {true, false}) {
    for (bool intact : {true, false}) {
      LoopbackHub hub([&](const std::string& head) {
        return serve_file(head, file, {"X-Linked-Etag: " + digest});
      });
      use(hub, pinned ? digest : "");
      std::string part = file;
      // One flipped bit leaves the length right, so only the digest can tell the difference.
      if (!intact) part[5] ^= 1;
      write_file(partial_file(), part);
      Answer answer = download();
      ASSERT_TRUE(answer.ok) << answer.text;
      EXPECT_EQ(read_file(model_file()), file);
      for (const auto& request : hub.requests()) EXPECT_EQ(range_of(request), "");
      // Only a pinned digest lets an intact part be accepted without a request. Without a pin the
      // digest has to come from the hub's header, and a damaged part is fetched again from the
      // start; both cost one request.
      EXPECT_EQ(hub.requests().size(), pinned && intact ? 0u : 1u) << pinned << intact;
      std::filesystem::remove(model_file());
    }
  }
}

TEST_F(LlmDownload, StalledTransferEndsAndKeepsWhatArrived) {
  LoopbackHub hub(
      [&](const std::string&) { return HubReply{.body = file.substr(0, 100), .stall = true}; });
  use(hub, digest);
  Answer answer = download();
  EXPECT_TRUE(answer.text.starts_with("download stream: ")) << answer.text;
  EXPECT_EQ(read_file(partial_file()), file.substr(0, 100));
}

TEST_F(LlmDownload, UnreachableHostAndASecondCallAtOnce) {
  LoopbackHub hub([&](const std::string& head) { return serve_file(head, file); });
  use(hub, digest);
  state->downloading.store(true);  // a download that is running
  // Called directly, as download() expects the flag to be clear afterwards. The refused call must
  // leave the flag set, since it belongs to the download that is running.
  EXPECT_EQ(app->call("llm_download_model").text, "download already in progress");
  EXPECT_TRUE(state->downloading.load());
  state->downloading.store(false);

  llm::ModelSource closed;
  // No server is expected on port 1 of the loopback address, so the connection fails before any
  // reply.
  closed.url = "http://127.0.0.1:1/model.gguf";
  closed.bytes = file.size();
  start(closed);
  Answer answer = download();
  EXPECT_TRUE(answer.text.starts_with("model download request: ")) << answer.text;
}

}  // namespace
}  // namespace quorv::testing
