// A private D-Bus session bus for tests: its own dbus-daemon, connections to
// it, and a thread that serves the objects exported on `context()`.
#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quorv::testing {

class PrivateBus {
 public:
  PrivateBus() {
    const char* argv[] = {"dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr};
    int out = -1;
    GError* error = nullptr;
    if (!g_spawn_async_with_pipes(nullptr, const_cast<char**>(argv), nullptr, G_SPAWN_SEARCH_PATH,
                                  nullptr, nullptr, &daemon_, nullptr, &out, nullptr, &error)) {
      ADD_FAILURE() << "dbus-daemon: " << error->message;
      g_error_free(error);
      return;
    }
    char c;
    while (read(out, &c, 1) == 1 && c != '\n') address_ += c;
    close(out);
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    server_ = std::thread([this] {
      g_main_context_push_thread_default(context_);
      g_main_loop_run(loop_);
      g_main_context_pop_thread_default(context_);
    });
  }

  ~PrivateBus() {
    for (GDBusConnection* connection : connections_) {
      g_dbus_connection_close_sync(connection, nullptr, nullptr);
      g_object_unref(connection);
    }
    if (loop_) {
      g_main_loop_quit(loop_);
      server_.join();
      g_main_loop_unref(loop_);
      g_main_context_unref(context_);
    }
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      g_spawn_close_pid(daemon_);
    }
  }

  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // A new connection to the bus, closed with the bus.
  GDBusConnection* connect() {
    GError* error = nullptr;
    GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
        address_.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!connection) {
      ADD_FAILURE() << "connect: " << error->message;
      g_error_free(error);
      return nullptr;
    }
    connections_.push_back(connection);
    return connection;
  }

  // Runs `export_objects` on the serving thread and waits for its result, so
  // that calls to what it exports are handled on that thread.
  template <class F>
  auto on_server_context(F export_objects) {
    using Result = decltype(export_objects());
    struct Job {
      F run;
      std::optional<Result> result;
      std::promise<void> done;
    } job{std::move(export_objects), std::nullopt, {}};
    auto finished = job.done.get_future();
    g_main_context_invoke(
        context_,
        [](gpointer data) -> gboolean {
          auto* job = static_cast<Job*>(data);
          job->result.emplace(job->run());
          job->done.set_value();
          return G_SOURCE_REMOVE;
        },
        &job);
    finished.wait();
    return std::move(*job.result);
  }

  // Calls `method` and returns the answer (null on failure, with the error in `failure`).
  GVariant* call(GDBusConnection* connection, const char* destination, const char* path,
                 const char* interface, const char* method, GVariant* parameters,
                 std::string* failure = nullptr) {
    GError* error = nullptr;
    GVariant* answer =
        g_dbus_connection_call_sync(connection, destination, path, interface, method, parameters,
                                    nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    if (!answer && failure) *failure = error->message;
    if (error) g_error_free(error);
    return answer;
  }

  bool ok() const { return !address_.empty(); }

 private:
  GPid daemon_ = 0;
  std::string address_;
  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::thread server_;
  std::vector<GDBusConnection*> connections_;
};

}  // namespace quorv::testing
