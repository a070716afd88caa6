// Runs one piece of blocking work on the runtime's blocking pool and waits for
// its result. A failure that escapes the work, or a pool that cannot run it,
// comes back as the error text `job_step + ": " + cause`.
#pragma once

#include <exception>
#include <expected>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "shell/runtime.h"

namespace quorv::llm {

template <class T>
std::expected<T, std::string> run_blocking(shell::Runtime& runtime, const std::string& job_step,
                                           std::function<std::expected<T, std::string>()> work) {
  auto promise = std::make_shared<std::promise<std::expected<T, std::string>>>();
  auto result = promise->get_future();
  try {
    runtime.spawn_blocking([promise, work = std::move(work)] {
      try {
        promise->set_value(work());
      } catch (...) {
        promise->set_exception(std::current_exception());
      }
    });
    return result.get();
  } catch (const std::exception& e) {
    return std::unexpected(job_step + ": " + e.what());
  } catch (...) {
    return std::unexpected(job_step + ": unknown failure");
  }
}

}  // namespace quorv::llm
