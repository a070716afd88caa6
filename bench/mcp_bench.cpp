// Load for the AI-access benchmark (bench/mcp.bench.sh), in three modes:
//   mcp_bench serve-mcp           the AI-access server with pages that answer at once
//   mcp_bench serve-echo          a minimal loopback HTTP echo served like the
//                                 endpoint (pooled workers), the reference
//   mcp_bench load PORT CLIENTS SECONDS TOKEN
// The servers print their port on the first line and run until killed; the load
// prints "requests rps p50_ms p99_ms".
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/connection_gate.h"
#include "mcp/relay.h"
#include "mcp/server.h"
#include "mcp/state.h"
#include "shell/app_handle.h"
#include "shell/runtime.h"

namespace {

using quorv::shell::Json;
using Clock = std::chrono::steady_clock;

// Stands in for the pages: every tool call is answered from one thread, as the
// UI thread answers `mcp_respond` one call at a time.
class AnsweringApp : public quorv::shell::AppHandle {
 public:
  explicit AnsweringApp(std::shared_ptr<quorv::mcp::McpState> state) : state_(std::move(state)) {
    std::thread([this] { answer_forever(); }).detach();
  }
  void emit(std::string_view, const Json& payload) override {
    {
      std::lock_guard<std::mutex> held(mutex_);
      ids_.push_back(payload["id"].get<uint64_t>());
    }
    ready_.notify_one();
  }
  void exit(int) override {}
  std::expected<std::filesystem::path, std::string> app_data_dir() override {
    return std::filesystem::path();
  }
  std::shared_ptr<quorv::shell::Window> window(std::string_view) override { return nullptr; }
  quorv::shell::StateRegistry& state() override { return registry_; }
  quorv::shell::Runtime& runtime() override { return runtime_; }

 private:
  void answer_forever() {
    for (;;) {
      uint64_t id;
      {
        std::unique_lock<std::mutex> held(mutex_);
        ready_.wait(held, [this] { return !ids_.empty(); });
        id = ids_.front();
        ids_.pop_front();
      }
      (void)quorv::mcp::resolve_mcp_request(*state_, id, true,
                                            Json{{"date", "2026-01-01"}, {"time", "09:30"}});
    }
  }

  std::shared_ptr<quorv::mcp::McpState> state_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<uint64_t> ids_;
  quorv::shell::StateRegistry registry_;
  quorv::shell::Runtime runtime_;
};

int serve_mcp() {
  auto dir =
      std::filesystem::temp_directory_path() / ("quorv-mcp-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  {
    FILE* file = std::fopen((dir / "mcp_access.json").c_str(), "w");
    std::fprintf(file, "{\"enabled\":true,\"token\":\"%s\",\"port\":0}",
                 std::string(64, 'b').c_str());
    std::fclose(file);
  }
  auto state = quorv::mcp::load_mcp_config(dir);
  auto app = std::make_shared<AnsweringApp>(state);
  quorv::mcp::set_mcp_app_handle(*state, app);
  if (auto started = quorv::mcp::start_mcp_server(state); !started) {
    std::cerr << started.error() << "\n";
    return 1;
  }
  std::cout << *quorv::mcp::mcp_status(*state).port << std::endl;
  for (;;) pause();
}

// Reads a request head and its Content-Length body, then echoes the body.
void echo_connection(int fd) {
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
  std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\nContent-Type: application/json\r\n\r\n" + body;
  send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
  close(fd);
}

// Served the way the AI-access server serves its connections, so that the
// ratio measures what the endpoint adds: a non-blocking accept loop behind the
// same gate, handing each connection to the same number of pooled workers, one
// request per connection ("Connection: close").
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
    workers.post([fd, place = gate->enter()]() mutable {
      echo_connection(fd);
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

int load(uint16_t port, int clients, double seconds, const std::string& token) {
  const std::string body =
      R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"quorv_today"}})";
  const std::string request =
      "POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
      "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\n\r\n" + body;
  auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(seconds));
  std::mutex mutex;
  std::vector<double> latencies;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  auto started = Clock::now();
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&] {
      std::vector<double> mine;
      while (Clock::now() < deadline) {
        auto begin = Clock::now();
        std::string answer = exchange(port, request);
        if (!answer.starts_with("HTTP/1.1 200 ")) ++failures;
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
      }
      std::lock_guard<std::mutex> held(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  for (auto& thread : threads) thread.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - started).count();
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies.empty() ? 0.0 : latencies[static_cast<size_t>(q * (latencies.size() - 1))];
  };
  std::printf("%zu %.0f %.3f %.3f %d\n", latencies.size(), latencies.size() / elapsed, at(0.5),
              at(0.99), failures.load());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "serve-mcp") return serve_mcp();
  if (mode == "serve-echo") return serve_echo();
  if (mode == "load" && argc == 6)
    return load(static_cast<uint16_t>(std::stoi(argv[2])), std::stoi(argv[3]), std::stod(argv[4]),
                argv[5]);
  std::cerr << "usage: mcp_bench serve-mcp | serve-echo | load PORT CLIENTS SECONDS TOKEN\n";
  return 2;
}
