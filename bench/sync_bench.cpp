// The two sides of the sync benchmark, each in its own process so that its
// peak memory is its own, each offering an export of five years of forty
// trackers, and a plain HTTP POST of as many bytes to a minimal loopback
// server as the reference. Driven by bench/sync.bench.sh.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "peers/peer_store.h"
#include "peers/sync_primitives.h"
#include "server/http_request.h"
#include "server/sync_connection.h"
#include "server/sync_server.h"
#include "server/sync_server_state.h"
#include "sync/http_client.h"
#include "sync/sync_client.h"

namespace {

using namespace quorv;

constexpr const char* kPin = "1357";

long peak_rss_kib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int fail(const std::string& text) {
  std::cerr << "sync_bench: " << text << "\n";
  return 1;
}

Peer peer_for(const std::string& id, const std::string& secret) {
  Peer peer;
  peer.peer_id = id;
  peer.peer_name = "bench";
  peer.shared_secret = secret;
  peer.pin_hash = hash_to_hex(kPin);
  peer.last_known_ip = "127.0.0.1";
  peer.last_known_port = 1;
  return peer;
}

constexpr int kTrackers = 40;
constexpr int kDays = 5 * 365;

// A backup export as the pages write it (two-space indent), one row a day for
// each tracker, each with an entry of its own: 73,000 rows, about 36 MB.
std::string five_year_export(const std::string& device) {
  std::string text =
      "{\n  \"version\": \"1.1\",\n  \"exported_at\": \"2026-01-01T12:00:00.000Z\",\n"
      "  \"daily_data\": [";
  text.reserve(40'000'000);
  const std::chrono::sys_days start{std::chrono::year{2021} / 1 / 1};
  for (int tracker = 0; tracker < kTrackers; ++tracker)
    for (int day = 0; day < kDays; ++day) {
      const std::chrono::year_month_day date{start + std::chrono::days{day}};
      char iso[32];
      std::snprintf(iso, sizeof iso, "%04d-%02u-%02u", static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
      const std::string id = std::to_string(tracker * kDays + day + 1);
      text += (tracker || day ? ",\n    {\n" : "\n    {\n");
      text += "      \"id\": " + id + ",\n      \"date\": \"" + iso +
              "\",\n      \"category\": \"tracker\",\n      \"subcategory\": \"tracker-" +
              std::to_string(tracker) + "\",\n      \"content\": {\n        \"entries\": [\n" +
              "          {\n            \"id\": \"" + device + "-" + id +
              "\",\n            \"severity\": " + std::to_string((day * 7 + tracker) % 10) +
              ",\n            \"notes\": \"a short note about the day\"\n          }\n" +
              "        ]\n      },\n      \"tags\": [],\n      \"metadata\": {\n" +
              "        \"created_at\": \"" + iso + "T12:00:00.000Z\",\n        \"updated_at\": \"" +
              iso + "T12:00:00.000Z\",\n        \"user_id\": \"default-user\",\n" +
              "        \"version\": 1\n      }\n    }";
    }
  // Appended in place: a copy would count against the peak memory measured.
  text += "\n  ],\n  \"user_tags\": [],\n  \"image_blobs\": [],\n  \"local_storage\": {}\n}";
  return text;
}

// Two stores that know each other under one secret; prints the responder's id.
int prepare(const std::string& responder_dir, const std::string& sender_dir) {
  auto responder = load_peer_store(responder_dir);
  auto sender = load_peer_store(sender_dir);
  if (!responder || !sender) return fail("load the peer stores");
  const std::string secret = base64_encode(random_bytes(32).value());
  const std::string responder_id = read_self_peer_id(**responder).value();
  if (!upsert_peer(**responder, peer_for(read_self_peer_id(**sender).value(), secret)) ||
      !upsert_peer(**sender, peer_for(responder_id, secret)))
    return fail("store the peers");
  std::cout << responder_id << std::endl;
  return 0;
}

// Serves with a published snapshot until standard input closes; then checks
// that the sender's export arrived whole in the inbox.
int respond(const std::string& dir) {
  auto store = load_peer_store(dir);
  if (!store) return fail(store.error());
  auto state = std::make_shared<SyncServerState>(*store);
  if (!publish_snapshot(*state, five_year_export("responder"), kPin, "responder"))
    return fail("publish");
  auto port = start_sync_server(state);
  if (!port) return fail(port.error());
  std::cout << *port << std::endl;
  std::string ignored;
  while (std::getline(std::cin, ignored)) {
  }
  const long peak = peak_rss_kib();
  auto items = drain_inbox(*state, std::nullopt);
  if (!items || items->size() != 1 || items->front().data != five_year_export("sender"))
    return fail("the sender's export did not arrive whole");
  std::cout << peak << std::endl;
  return 0;
}

template <class Work>
double seconds_of(Work work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Syncs once; prints the seconds it took, the peak memory and the export's size.
int send(const std::string& dir, const std::string& peer_id, uint16_t port) {
  auto store = load_peer_store(dir);
  if (!store) return fail(store.error());
  Peer peer = get_peer(**store, peer_id).value().value();
  peer.last_known_port = port;
  if (!upsert_peer(**store, peer)) return fail("store the port");
  std::string data = five_year_export("sender");
  const size_t bytes = data.size();
  std::expected<SyncOutcome, std::string> outcome = std::unexpected(std::string());
  double seconds =
      seconds_of([&] { outcome = sync_to_peer(**store, peer_id, kPin, std::move(data)); });
  if (!outcome) return fail(outcome.error());
  if (!outcome->success || !outcome->data)
    return fail("sync refused: " + outcome->reason.value_or(""));
  const long peak = peak_rss_kib();
  if (*outcome->data != five_year_export("responder"))
    return fail("the responder's export did not arrive whole");
  std::cout << seconds << " " << peak << " " << bytes << std::endl;
  return 0;
}

// The reference: one POST of as many bytes to a server that reads the request
// and answers with as many bytes, the way a sync carries a snapshot each way.
int plain(size_t bytes) {
  auto listener = Socket(::socket(AF_INET, SOCK_STREAM, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(listener.fd(), 1) != 0 ||
      ::getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
    return fail("plain server");
  std::thread server([&] {
    Socket connection(::accept(listener.fd(), nullptr, nullptr));
    struct Source : ByteSource {
      int fd;
      std::expected<size_t, std::string> read(char* buffer, size_t count) override {
        ssize_t got = ::recv(fd, buffer, count, 0);
        if (got < 0) return std::unexpected(std::string("recv"));
        return static_cast<size_t>(got);
      }
    } source;
    source.fd = connection.fd();
    // Read without the sync server's body limit, which a five-year export passes.
    auto head = read_request_head(source, sync_head_rules());
    if (head && read_body(source, *head, sync_body_texts()))
      (void)write_sync_response(connection.fd(), 200, std::string(bytes, 'p'));
  });
  const std::string body(bytes, 'q');
  std::expected<HttpAnswer, std::string> answer = std::unexpected(std::string());
  double seconds = seconds_of([&] {
    answer = http_post(
        {"http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/", {}, body, 30});
  });
  server.join();
  if (!answer || answer->body.size() != bytes) return fail("plain post");
  std::cout << seconds << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "prepare" && argc == 4) return prepare(argv[2], argv[3]);
  if (mode == "respond" && argc == 3) return respond(argv[2]);
  if (mode == "send" && argc == 5)
    return send(argv[2], argv[3], static_cast<uint16_t>(std::stoul(argv[4])));
  if (mode == "plain" && argc == 3) return plain(std::stoul(argv[2]));
  return fail("usage: prepare A B | respond A | send B PEER PORT | plain BYTES");
}
