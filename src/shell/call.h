// Argument extraction for one command call. Each reader names the key it reads
// and turns a missing or mistyped value into the rejection text the pages get.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/invocation.h"

namespace quorv {

using shell::Json;

// "invalid args `key` for command `command`: cause"
std::string invalid_args(std::string_view command, std::string_view key, std::string_view cause);
// The JSON reader's description of a value, e.g. "string \"true\"" or "integer `-1`".
std::string describe_json(const Json& value);

class Call {
 public:
  explicit Call(const shell::Invocation& invocation) : invocation_(invocation) {}
  // A call whose argument texts may be taken rather than copied.
  explicit Call(shell::Invocation& invocation)
      : invocation_(invocation), own_args_(&invocation.args) {}

  const std::string& command() const { return invocation_.command; }
  shell::AppHandle& app() const { return *invocation_.app; }
  std::shared_ptr<shell::AppHandle> app_handle() const { return invocation_.app; }

  std::expected<std::string, std::string> string(std::string_view key) const;
  // The same text moved out of the arguments where the call allows it, so that
  // a whole profile snapshot is not held twice; the key then reads as empty.
  std::expected<std::string, std::string> take_string(std::string_view key) const;
  std::expected<std::optional<std::string>, std::string> optional_string(
      std::string_view key) const;
  std::expected<bool, std::string> boolean(std::string_view key) const;
  std::expected<uint64_t, std::string> u64(std::string_view key) const;
  std::expected<std::optional<uint32_t>, std::string> optional_u32(std::string_view key) const;
  std::expected<std::optional<uint64_t>, std::string> optional_u64(std::string_view key) const;
  std::expected<Json, std::string> any(std::string_view key) const;

  // Managed state injected under `key` ("state", "peerStore", "serverState");
  // never read from the page's object.
  template <class T>
  std::expected<std::shared_ptr<T>, std::string> state(std::string_view key) const {
    if (auto value = app().state().try_get<T>()) return value;
    return std::unexpected(state_not_managed(key));
  }

 private:
  const Json* find(std::string_view key) const;
  std::string missing(std::string_view key) const;
  std::string mismatch(std::string_view key, std::string_view cause) const;
  std::string state_not_managed(std::string_view key) const;

  const shell::Invocation& invocation_;
  shell::Json* own_args_ = nullptr;  // the same arguments, when they may be taken
};

}  // namespace quorv
