// The host's pairing window: 120 seconds in which one scanner may pair by
// presenting the token of the QR payload.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "peers/sync_messages.h"

namespace quorv {

struct SyncServerState;

inline constexpr uint64_t kPairingWindowSecs = 120;
// A 4-digit PIN falls to a few thousand guesses; this many are all a QR code allows.
inline constexpr uint32_t kMaxWrongPins = 5;
inline constexpr const char* kTooManyWrongPins =
    "Too many wrong PINs \u2014 show a new QR code to try again";

enum class PairingWindowState { Closed, Open, TooManyWrongPins };

// Opens (or replaces) the window and returns the payload for the QR code. The
// device that pairs through it is told `device_name`, or without one this
// device's own name.
std::expected<PairQr, std::string> open_pairing_window(
    std::string_view pin, SyncServerState& state,
    const std::optional<std::string>& device_name = std::nullopt);

std::expected<void, std::string> close_pairing_window(SyncServerState& state);

// Whether the window still takes pair requests; an expired one counts as closed.
std::expected<PairingWindowState, std::string> pairing_window_state(SyncServerState& state);

}  // namespace quorv
