// libFuzzer target for the strict record reader: every reader answers any
// input with a record or one positioned error, never crashes, and a record
// that reads is written back to a text that reads to the same record.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "peers/peer_records.h"
#include "peers/sync_messages.h"

namespace {

bool positioned(const std::string& error) {
  const size_t at = error.rfind(" at line ");
  return at != std::string::npos && error.find(" column ", at) != std::string::npos;
}

template <class Read, class Write>
void check(std::string_view input, Read read, Write write) {
  auto record = read(input);
  if (!record) {
    if (!positioned(record.error())) std::abort();
    return;
  }
  auto again = read(write(*record));
  if (!again || !(*again == *record)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  check(input, quorv::read_peer_file, quorv::write_peer_file);
  check(input, quorv::read_pair_qr, quorv::write_pair_qr);
  check(input, quorv::read_pair_request, quorv::write_pair_request);
  check(input, quorv::read_pair_response, quorv::write_pair_response);
  check(
      input, [](std::string_view text) { return quorv::read_sync_request(std::string(text)); },
      quorv::write_sync_request);
  check(
      input, [](std::string_view text) { return quorv::read_sync_response(std::string(text)); },
      quorv::write_sync_response);
  return 0;
}
