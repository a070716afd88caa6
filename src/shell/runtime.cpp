#include "shell/runtime.h"

#include <pthread.h>

#include <algorithm>
#include <system_error>

#include "common/catch_all.h"
#include "common/stderr_line.h"

namespace quorv::shell {

void name_this_thread(const std::string& name) {
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

namespace {

template <class Job>
void run_guarded(const std::string& name, Job& job) {
  catch_all(job, [&](std::string_view cause) {
    stderr_line("thread " + name + ": " + std::string(cause));
  });
}

}  // namespace

WorkerPool::WorkerPool(std::string name, size_t threads) : state_(std::make_shared<State>()) {
  state_->name = std::move(name);
  try {
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([state = state_] { work(state); });
  } catch (const std::system_error&) {
    // Joinable threads left in the vector would end the process.
    stop_and_join();
    throw;
  }
}

WorkerPool::~WorkerPool() { stop_and_join(); }

void WorkerPool::stop_and_join() {
  {
    std::lock_guard<std::mutex> held(state_->mutex);
    state_->stopping = true;
    // Under the lock: a woken worker leaves its wait, and its Idle, only once it holds it.
    for (Idle* idle : state_->idle) {
      idle->woken = true;
      idle->wake.notify_one();
    }
    state_->idle.clear();
  }
  for (auto& thread : threads_) {
    // A worker cannot join itself; it ends on its own once the queue is empty.
    if (thread.get_id() == std::this_thread::get_id())
      thread.detach();
    else
      thread.join();
  }
}

void WorkerPool::post(std::move_only_function<void()> job) {
  std::lock_guard<std::mutex> held(state_->mutex);
  state_->jobs.push_back(std::move(job));
  if (state_->idle.empty()) return;
  Idle* latest = state_->idle.back();
  state_->idle.pop_back();
  latest->woken = true;
  latest->wake.notify_one();
}

void WorkerPool::work(const std::shared_ptr<State>& state) {
  name_this_thread(state->name);
  std::unique_lock<std::mutex> held(state->mutex);
  for (;;) {
    if (!state->jobs.empty()) {
      auto job = std::move(state->jobs.front());
      state->jobs.pop_front();
      held.unlock();
      run_guarded(state->name, job);
      job = nullptr;  // what the job holds goes before the lock is taken again
      held.lock();
      continue;
    }
    if (state->stopping) return;
    Idle idle;
    state->idle.push_back(&idle);
    idle.wake.wait(held, [&idle] { return idle.woken; });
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
