// The asynchronous runtime: a fixed set of named worker threads for command
// tasks, and a growing pool for long blocking work (model load, generation,
// hashing) so that such work never starves the task workers.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorv::shell {

class WorkerPool {
 public:
  // Throws std::system_error when a thread cannot be started (those started end first).
  WorkerPool(std::string name, size_t threads);
  ~WorkerPool();  // finishes queued jobs, then joins
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::move_only_function<void()> job);

 private:
  // Shared with the workers: the last reference to the application may be
  // dropped by a job on a worker, destroying the pool from its own thread.
  // A worker waiting for a job, on its own stack while it waits.
  struct Idle {
    std::condition_variable wake;
    bool woken = false;  // guarded by State::mutex
  };
  struct State {
    std::string name;
    std::mutex mutex;
    std::deque<std::move_only_function<void()>> jobs;  // guarded by mutex
    // The waiting workers, the one that waited last at the back: a job wakes
    // the worker that ran the previous one, whose caches still hold its work.
    std::vector<Idle*> idle;  // guarded by mutex
    bool stopping = false;    // guarded by mutex
  };
  static void work(const std::shared_ptr<State>& state);
  void stop_and_join();

  std::shared_ptr<State> state_;
  std::vector<std::thread> threads_;
};

class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs a command task on a worker.
  void spawn(std::function<void()> task) { tasks_.post(std::move(task)); }
  // Runs long blocking work on its own thread.
  void spawn_blocking(std::function<void()> work);

 private:
  WorkerPool tasks_;
};

// Names the calling thread, cut to the 15 bytes Linux allows.
void name_this_thread(const std::string& name);

}  // namespace quorv::shell
