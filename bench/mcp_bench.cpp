// Load for the AI-access benchmark (bench/mcp.bench.sh), in these modes:
//   mcp_bench serve-mcp [PAGE_MS] the AI-access server with pages that answer
//                                 at once, or after PAGE_MS milliseconds each;
//                                 a read is answered with about 140 KB of records
//   mcp_bench serve-echo          a minimal loopback HTTP echo served like the
//                                 endpoint (pooled workers, tool calls answered
//                                 by a stand-in for the pages), the reference
//   mcp_bench load MCP_PORT ECHO_PORT CLIENTS SECONDS TOKEN METHOD
//   mcp_bench flood MCP_PORT TOKEN CONNECTIONS CALLS
//   mcp_bench busy MCP_PORT TOKEN CLIENTS SECONDS
// The servers print their port on the first line and run until killed; the load
// sends JSON-RPC METHOD ("tools/call" or "ping") to both servers in turns and
// prints "server requests rps p50_ms p99_ms failures" for each. The flood sends
// CONNECTIONS batches of CALLS reads at once and prints "status:count,... answer_bytes";
// busy keeps CLIENTS clients sending full batches of reads while one more
// client asks for today's date, and prints that client's "requests p50_ms
// p99_ms max_ms failures".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/connection_gate.h"
#include "mcp/grants.h"
#include "mcp/jsonrpc.h"
#include "mcp/relay.h"
#include "mcp/server.h"
#include "mcp/state.h"
#include "shell/app_handle.h"
#include "shell/runtime.h"

namespace {

using quorv::shell::Json;
using Clock = std::chrono::steady_clock;

// Stands in for the pages in both servers: one thread answers the tool calls
// one at a time, as the UI thread answers `mcp_respond`, so a tool call costs
// a hand-over to it and back.
using Pages = quorv::shell::WorkerPool;

// About what a read of a few weeks of a busy tracker gives: 400 day-records.
Json read_answer() {
  Json records = Json::array();
  for (int day = 0; day < 400; ++day)
    records.push_back(
        {{"date", "2026-01-01"},
         {"category", "tracker"},
         {"subcategory", "pain"},
         {"content", {{"entries", {{{"id", day}, {"note", std::string(250, 'n')}}}}}}});
  return {{"count", 400}, {"truncated", false}, {"records", std::move(records)}};
}

class AnsweringApp : public quorv::shell::AppHandle {
 public:
  AnsweringApp(std::shared_ptr<quorv::mcp::McpState> state, std::chrono::milliseconds page_time)
      : state_(std::move(state)), page_time_(page_time) {}
  void emit(std::string_view, const Json& payload) override {
    bool read = payload["tool"] == "quorv_read_entries";
    pages_.post([this, read, id = payload["id"].get<uint64_t>()] {
      if (page_time_.count() > 0) std::this_thread::sleep_for(page_time_);
      (void)quorv::mcp::resolve_mcp_request(
          *state_, id, true, read ? read_answer_ : Json{{"date", "2026-01-01"}, {"time", "09:30"}});
    });
  }
  void exit(int) override {}
  std::expected<std::filesystem::path, std::string> app_data_dir() override {
    return std::filesystem::path();
  }
  std::shared_ptr<quorv::shell::Window> window(std::string_view) override { return nullptr; }
  quorv::shell::StateRegistry& state() override { return registry_; }
  quorv::shell::Runtime& runtime() override { return runtime_; }

 private:
  std::shared_ptr<quorv::mcp::McpState> state_;
  std::chrono::milliseconds page_time_;
  const Json read_answer_ = read_answer();
  Pages pages_{"bench-pages", 1};
  quorv::shell::StateRegistry registry_;
  quorv::shell::Runtime runtime_;
};

int serve_mcp(std::chrono::milliseconds page_time) {
  auto dir =
      std::filesystem::temp_directory_path() / ("quorv-mcp-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    FILE* file = std::fopen((dir / "mcp_access.json").c_str(), "w");
    std::fprintf(file, "{\"enabled\":true,\"token\":\"\",\"port\":0}");
    std::fclose(file);
    // One profile, holding the token the load sends, is signed in.
    file = std::fopen((dir / "mcp_tokens.json").c_str(), "w");
    std::fprintf(
        file, "%s",
        quorv::mcp::format_mcp_tokens({quorv::mcp::token_digest(std::string(64, 'b'))}).c_str());
    std::fclose(file);
  }
  auto state = quorv::mcp::load_mcp_config(dir);
  if (!quorv::mcp::open_mcp_session(*state, std::string(64, 'b'),
                                    quorv::mcp::AccessLevel::ReadWrite)) {
    std::cerr << "could not sign the profile in\n";
    return 1;
  }
  auto app = std::make_shared<AnsweringApp>(state, page_time);
  quorv::mcp::set_mcp_app_handle(*state, app);
  if (auto started = quorv::mcp::start_mcp_server(state); !started) {
    std::cerr << started.error() << "\n";
    return 1;
  }
  std::cout << *quorv::mcp::mcp_status(*state).port << std::endl;
  for (;;) pause();
}

// Reads a request head and its Content-Length body, then echoes the body; a
// tool call's body comes back through the pages' thread, as the endpoint's
// answer to one does.
void echo_connection(int fd, Pages& pages) {
  std::string data;
  char chunk[8192];
  size_t head_end = std::string::npos, length = 0;
  for (;;) {
    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    data.append(chunk, static_cast<size_t>(n));
    if (head_end == std::string::npos && (head_end = data.find("\r\n\r\n")) != std::string::npos) {
      auto at = data.find("Content-Length: ");
      if (at != std::string::npos && at < head_end) length = std::stoul(data.substr(at + 16));
    }
    if (head_end != std::string::npos && data.size() >= head_end + 4 + length) break;
  }
  std::string body = head_end == std::string::npos ? "" : data.substr(head_end + 4, length);
  if (body.find(R"("method":"tools/call")") != std::string::npos) {
    std::promise<std::string> answered;
    auto answer = answered.get_future();
    pages.post([answered = std::move(answered), body = std::move(body)]() mutable {
      answered.set_value(std::move(body));
    });
    body = answer.get();
  }
  std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\nContent-Type: application/json\r\n\r\n" + body;
  send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
  close(fd);
}

// Served the way the AI-access server serves its connections, so that the
// ratio measures what the endpoint adds: a non-blocking accept loop behind the
// same gate, handing each connection to the same number of pooled workers, one
// request per connection ("Connection: close"), tool calls answered through a
// stand-in for the pages.
int serve_echo() {
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  int on = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener, 128) != 0)
    return 1;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::cout << ntohs(address.sin_port) << std::endl;
  constexpr int kIdlePollMs = 150;
  Pages pages("echo-pages", 1);
  quorv::shell::WorkerPool workers("echo-conn", quorv::mcp::kMaxMcpConnections);
  auto gate = std::make_shared<quorv::ConnectionGate>(quorv::mcp::kMaxMcpConnections, SIZE_MAX);
  for (;;) {
    if (!gate->wait_for_room(std::chrono::milliseconds(kIdlePollMs))) continue;
    int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      pollfd waiting{listener, POLLIN, 0};
      poll(&waiting, 1, kIdlePollMs);
      continue;
    }
    workers.post([fd, &pages, place = gate->enter()]() mutable {
      echo_connection(fd, pages);
      (void)place;
    });
  }
}

std::string exchange(uint16_t port, const std::string& request) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char chunk[8192];
    for (ssize_t n; (n = recv(fd, chunk, sizeof chunk, 0)) > 0;)
      answer.append(chunk, static_cast<size_t>(n));
  }
  close(fd);
  return answer;
}

// What the clients of one server saw in one or more slices of time.
struct Tally {
  std::vector<double> latencies;  // milliseconds
  double seconds = 0;
  int failures = 0;
};

// `clients` threads send `request` one connection at a time for `seconds`.
void run_clients(uint16_t port, int clients, double seconds, const std::string& request,
                 Tally& tally) {
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(seconds));
  std::mutex mutex;
  std::vector<std::thread> threads;
  auto started = Clock::now();
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&] {
      std::vector<double> mine;
      int failed = 0;
      while (Clock::now() < deadline) {
        auto begin = Clock::now();
        std::string answer = exchange(port, request);
        if (!answer.starts_with("HTTP/1.1 200 ")) ++failed;
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
      }
      std::lock_guard<std::mutex> held(mutex);
      tally.latencies.insert(tally.latencies.end(), mine.begin(), mine.end());
      tally.failures += failed;
    });
  }
  for (auto& thread : threads) thread.join();
  tally.seconds += std::chrono::duration<double>(Clock::now() - started).count();
}

void print_tally(const char* server, Tally& tally) {
  auto& latencies = tally.latencies;
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies.empty() ? 0.0 : latencies[static_cast<size_t>(q * (latencies.size() - 1))];
  };
  std::printf("%s %zu %.0f %.3f %.3f %d\n", server, latencies.size(),
              latencies.size() / tally.seconds, at(0.5), at(0.99), tally.failures);
}

std::string post_request(const std::string& token, const std::string& body) {
  return "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
         "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

std::string read_batch(int calls) {
  std::string body = "[";
  for (int i = 0; i < calls; ++i)
    body += std::string(i ? "," : "") + R"({"jsonrpc":"2.0","id":)" + std::to_string(i) +
            R"(,"method":"tools/call","params":{"name":"quorv_read_entries","arguments":)"
            R"({"start_date":"2026-01-01","end_date":"2026-03-01"}}})";
  return body + "]";
}

int flood(uint16_t port, const std::string& token, int connections, int calls) {
  const std::string request = post_request(token, read_batch(calls));
  std::vector<std::future<std::string>> answers;
  for (int i = 0; i < connections; ++i)
    answers.push_back(std::async(std::launch::async, [&] { return exchange(port, request); }));
  std::map<std::string, int> statuses;
  size_t bytes = 0;
  for (auto& answer : answers) {
    std::string text = answer.get();
    ++statuses[text.substr(9, 3)];
    bytes += text.size();
  }
  std::string tally;
  for (const auto& [status, count] : statuses)
    tally += (tally.empty() ? "" : ",") + status + ":" + std::to_string(count);
  std::printf("%s %zu\n", tally.c_str(), bytes);
  return 0;
}

int busy(uint16_t port, const std::string& token, int clients, double seconds) {
  const std::string batch = post_request(token, read_batch(quorv::mcp::kMaxBatchRequests));
  std::atomic<bool> done{false};
  std::vector<std::thread> load;
  for (int i = 0; i < clients; ++i)
    load.emplace_back([&] {
      while (!done.load()) exchange(port, batch);
    });
  // Lets the busy clients take every place first.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Tally real;
  run_clients(
      port, 1, seconds,
      post_request(
          token,
          R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"quorv_today"}})"),
      real);
  done.store(true);
  for (auto& thread : load) thread.join();
  auto& latencies = real.latencies;
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies.empty() ? 0.0 : latencies[static_cast<size_t>(q * (latencies.size() - 1))];
  };
  std::printf("%zu %.1f %.1f %.1f %d\n", latencies.size(), at(0.5), at(0.99),
              latencies.empty() ? 0.0 : latencies.back(), real.failures);
  return 0;
}

// Loads the two servers in turns of a quarter second, so that what else the
// machine does at the time weighs on both alike.
int load(uint16_t mcp_port, uint16_t echo_port, int clients, double seconds,
         const std::string& token, const std::string& method) {
  const std::string body =
      method == "ping"
          ? R"({"jsonrpc":"2.0","id":1,"method":"ping"})"
          : R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"quorv_today"}})";
  const std::string request =
      "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\n\r\n" + body;
  constexpr double kTurnSeconds = 0.25;
  Tally mcp, echo;
  for (int turns = std::max(1, static_cast<int>(seconds / kTurnSeconds)); turns > 0; --turns) {
    run_clients(mcp_port, clients, kTurnSeconds, request, mcp);
    run_clients(echo_port, clients, kTurnSeconds, request, echo);
  }
  print_tally("mcp", mcp);
  print_tally("echo", echo);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "serve-mcp")
    return serve_mcp(std::chrono::milliseconds(argc > 2 ? std::stoi(argv[2]) : 0));
  if (mode == "serve-echo") return serve_echo();
  if (mode == "load" && argc == 8)
    return load(static_cast<uint16_t>(std::stoi(argv[2])),
                static_cast<uint16_t>(std::stoi(argv[3])), std::stoi(argv[4]), std::stod(argv[5]),
                argv[6], argv[7]);
  if (mode == "flood" && argc == 6)
    return flood(static_cast<uint16_t>(std::stoi(argv[2])), argv[3], std::stoi(argv[4]),
                 std::stoi(argv[5]));
  if (mode == "busy" && argc == 6)
    return busy(static_cast<uint16_t>(std::stoi(argv[2])), argv[3], std::stoi(argv[4]),
                std::stod(argv[5]));
  std::cerr << "usage: mcp_bench serve-mcp [PAGE_MS] | serve-echo | load MCP_PORT ECHO_PORT "
               "CLIENTS SECONDS TOKEN METHOD | flood MCP_PORT TOKEN CONNECTIONS CALLS | busy "
               "MCP_PORT TOKEN CLIENTS SECONDS\n";
  return 2;
}
