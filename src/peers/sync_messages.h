// The five messages of pairing and sync, each with one writer (compact JSON,
// keys in field order, absent values as null) and one strict reader.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "common/strict_json.h"

namespace quorv {

// The pairing offer shown as a QR code by the host device.
struct PairQr {
  std::string ip;
  uint16_t port = 0;
  std::string host_peer_id;
  std::string pairing_token;
  bool operator==(const PairQr&) const = default;
};

// The body of POST /pair from the scanning device.
struct PairRequest {
  std::string pairing_token;
  std::string scanner_peer_id;
  std::string scanner_device_name;
  std::string scanner_pin_hash;
  std::string shared_secret;
  uint16_t scanner_port = 0;  // 0 when the key is absent
  bool operator==(const PairRequest&) const = default;
};

// The answer to POST /pair.
struct PairResponse {
  bool success = false;
  std::string host_peer_id;
  std::string host_device_name;
  std::string host_pin_hash;
  std::optional<std::string> message;
  bool operator==(const PairResponse&) const = default;
};

// The body of POST /sync.
struct SyncRequest {
  std::string data;
  std::string pin_hash;
  uint64_t timestamp = 0;
  std::string sender_device_name;
  bool operator==(const SyncRequest&) const = default;
};

// The answer to POST /sync.
struct SyncResponse {
  bool success = false;
  std::optional<std::string> reason;
  std::optional<std::string> data;
  std::optional<std::string> device_name;
  std::optional<uint64_t> snapshot_age_secs;
  bool operator==(const SyncResponse&) const = default;
};

// The refusal of a responder that does not know the sender (it unpaired it).
inline constexpr std::string_view kPeerNotFound = "peer_not_found";
// The start of the refusal of a body that does not read as a SyncRequest.
inline constexpr std::string_view kBadBody = "bad_body:";

// Readers: the record, or the reader's error text ending with its line and column.
std::expected<PairQr, std::string> read_pair_qr(std::string_view text);
std::expected<PairRequest, std::string> read_pair_request(std::string_view body);
std::expected<PairResponse, std::string> read_pair_response(std::string_view body);
// The data of these two is decoded over the body's own bytes and handed back
// in the body's memory, so that a snapshot-sized message is never copied.
std::expected<SyncRequest, std::string> read_sync_request(std::string body);
std::expected<SyncResponse, std::string> read_sync_response(std::string body);

std::string write_pair_qr(const PairQr& record);
std::string write_pair_request(const PairRequest& record);
std::string write_pair_response(const PairResponse& record);
std::string write_sync_request(const SyncRequest& record);
std::string write_sync_response(const SyncResponse& record);

// A message around data that the caller writes from its own buffer, so that a
// snapshot is never copied whole: `before`, then the data as the content of a
// JSON string (its quotation marks end `before` and begin `after`), then
// `after`. The record's own `data` is not used.
struct DataFrame {
  std::string before;
  std::string after;
};
DataFrame write_sync_request_frame(const SyncRequest& record);
DataFrame write_sync_response_frame(const SyncResponse& record);

// The bytes of a framed message a piece at a time; `data` must outlive it.
class FramedMessage {
 public:
  FramedMessage(const DataFrame& frame, std::string_view data)
      : frame_(frame), data_(data), content_(data) {}
  size_t size() const;
  // The next piece; empty once the message is done.
  std::string_view next();

 private:
  const DataFrame& frame_;
  std::string_view data_;
  json::JsonContentPieces content_;
  enum class Part { Before, Data, Done } part_ = Part::Before;
};

}  // namespace quorv
