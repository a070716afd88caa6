// The names by which paired devices are listed. A name comes from the other
// device or from a person, so it is kept short and free of the controls that
// would reorder or hide the text shown around it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorv {

// Characters (code points) a stored device name holds at most, its mark of
// having been cut included.
inline constexpr size_t kLongestDeviceName = 64;

// `name` without control characters (C0, DEL, C1) and bidirectional controls
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), cut to
// kLongestDeviceName characters ending in "…" when longer. Bytes that are not
// UTF-8 are dropped.
std::string clean_device_name(std::string_view name);

// The computer's name with the start of this device's peer id, so that
// computers with one host name ("vm", "laptop") are told apart: "vm (3f2a)".
std::string name_with_id(std::string_view computer_name, std::string_view self_peer_id);

}  // namespace quorv
