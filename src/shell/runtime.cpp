#include "shell/runtime.h"

#include <pthread.h>

#include <algorithm>
#include <exception>

#include "common/stderr_line.h"

namespace quorv::shell {

void name_this_thread(const std::string& name) {
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

namespace {

void run_guarded(const std::string& name, const std::function<void()>& job) {
  try {
    job();
  } catch (const std::exception& e) {
    stderr_line("thread " + name + ": " + e.what());
  } catch (...) {
    stderr_line("thread " + name + ": unknown failure");
  }
}

}  // namespace

WorkerPool::WorkerPool(std::string name, size_t threads) : name_(std::move(name)) {
  for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> held(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& thread : threads_) thread.join();
}

void WorkerPool::post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> held(mutex_);
    jobs_.push_back(std::move(job));
  }
  ready_.notify_one();
}

void WorkerPool::work() {
  name_this_thread(name_);
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> held(mutex_);
      ready_.wait(held, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    run_guarded(name_, job);
  }
}

Runtime::Runtime()
    : tasks_("quorv-task", std::clamp<size_t>(std::thread::hardware_concurrency(), 2, 8)) {}

void Runtime::spawn_blocking(std::function<void()> work) {
  std::thread([work = std::move(work)] {
    name_this_thread("quorv-blocking");
    run_guarded("quorv-blocking", work);
  }).detach();
}

}  // namespace quorv::shell
