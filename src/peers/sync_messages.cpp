/*
 * Turns the pairing and sync messages into JSON text and back. One field table per record drives
 * the shared strict reader, while the writers spell out the same keys by hand, so a key has to
 * change in both places. The two sync readers decode the data over the body's own bytes and then
 * cut the body down to that data. For sending, a message can also be split into a frame around the
 * data, which FramedMessage hands out piece by piece.
 */
#include "peers/sync_messages.h"

#include "common/strict_json.h"

namespace quorv {

namespace {

using json::FieldSpec;
using json::Presence;
using json::Reader;
using json::RecordSpec;
using json::Writer;

// The lambdas capture nothing, which lets them sit in a constexpr table. Each one fills a single
// member and passes the reader's own result back.
constexpr FieldSpec<PairQr> kPairQrFields[] = {
    {"ip", Presence::Required, [](Reader& r, PairQr& m) { return r.read_string(m.ip); }},
    {"port", Presence::Required, [](Reader& r, PairQr& m) { return r.read_u16(m.port); }},
    {"host_peer_id", Presence::Required,
     [](Reader& r, PairQr& m) { return r.read_string(m.host_peer_id); }},
    {"pairing_token", Presence::Required,
     [](Reader& r, PairQr& m) { return r.read_string(m.pairing_token); }},
};

// scanner_port is the one key here that may be missing; the member's initial 0 then stands.
constexpr FieldSpec<PairRequest> kPairRequestFields[] = {
    {"pairing_token", Presence::Required,
     [](Reader& r, PairRequest& m) { return r.read_string(m.pairing_token); }},
    {"scanner_peer_id", Presence::Required,
     [](Reader& r, PairRequest& m) { return r.read_string(m.scanner_peer_id); }},
    {"scanner_device_name", Presence::Required,
     [](Reader& r, PairRequest& m) { return r.read_string(m.scanner_device_name); }},
    {"scanner_pin_hash", Presence::Required,
     [](Reader& r, PairRequest& m) { return r.read_string(m.scanner_pin_hash); }},
    {"shared_secret", Presence::Required,
     [](Reader& r, PairRequest& m) { return r.read_string(m.shared_secret); }},
    {"scanner_port", Presence::Defaulted,
     [](Reader& r, PairRequest& m) { return r.read_u16(m.scanner_port); }},
};

// A refusal has to carry the host's three strings as well, since they are required whatever
// success says; only message may be null.
constexpr FieldSpec<PairResponse> kPairResponseFields[] = {
    {"success", Presence::Required,
     [](Reader& r, PairResponse& m) { return r.read_bool(m.success); }},
    {"host_peer_id", Presence::Required,
     [](Reader& r, PairResponse& m) { return r.read_string(m.host_peer_id); }},
    {"host_device_name", Presence::Required,
     [](Reader& r, PairResponse& m) { return r.read_string(m.host_device_name); }},
    {"host_pin_hash", Presence::Required,
     [](Reader& r, PairResponse& m) { return r.read_string(m.host_pin_hash); }},
    {"message", Presence::Nullable,
     [](Reader& r, PairResponse& m) { return r.read_optional_string(m.message); }},
};

// A request read over its own body: the data is viewed where it was decoded.
struct SyncRequestInBody {
  // Points into the body, so it is good only until take_part shifts those bytes. rest.data stays
  // empty until the reader fills it from here.
  std::string_view data;
  SyncRequest rest;
};

// Only data goes to the view; the other strings are read into rest, which owns them, so they
// survive the cutting down of the body.
constexpr FieldSpec<SyncRequestInBody> kSyncRequestFields[] = {
    {"data", Presence::Required,
     [](Reader& r, SyncRequestInBody& m) { return r.read_string_in_place(m.data); }},
    {"pin_hash", Presence::Required,
     [](Reader& r, SyncRequestInBody& m) { return r.read_string(m.rest.pin_hash); }},
    {"timestamp", Presence::Required,
     [](Reader& r, SyncRequestInBody& m) { return r.read_u64(m.rest.timestamp); }},
    {"sender_device_name", Presence::Required,
     [](Reader& r, SyncRequestInBody& m) { return r.read_string(m.rest.sender_device_name); }},
};

// An answer read over its own body, the same way.
struct SyncResponseInBody {
  // Without a value when the answer's data is null, which keeps a null apart from an empty string.
  std::optional<std::string_view> data;
  SyncResponse rest;
};

constexpr FieldSpec<SyncResponseInBody> kSyncResponseFields[] = {
    {"success", Presence::Required,
     [](Reader& r, SyncResponseInBody& m) { return r.read_bool(m.rest.success); }},
    {"reason", Presence::Nullable,
     [](Reader& r, SyncResponseInBody& m) { return r.read_optional_string(m.rest.reason); }},
    {"data", Presence::Nullable,
     [](Reader& r, SyncResponseInBody& m) { return r.read_optional_string_in_place(m.data); }},
    {"device_name", Presence::Nullable,
     [](Reader& r, SyncResponseInBody& m) { return r.read_optional_string(m.rest.device_name); }},
    {"snapshot_age_secs", Presence::Nullable,
     [](Reader& r, SyncResponseInBody& m) {
       return r.read_optional_u64(m.rest.snapshot_age_secs);
     }},
};

// Reads a record whose data is decoded over the body's own bytes.
template <class InBody>
std::expected<InBody, std::string> read_over(std::string& body, const RecordSpec<InBody>& spec) {
  // The span is writable because decoding overwrites the body. The views in the result point into
  // that same memory, so the caller must keep the body in place and unchanged until it has used
  // them.
  return json::read_whole(Reader(std::span<char>(body.data(), body.size())), spec);
}

// The body itself, left holding only the bytes that `part` views within it.
std::string take_part(std::string& body, std::string_view part) {
  // The part must lie within body, even when it is empty, or this subtraction has no meaning. It
  // comes first, while the pointers are still valid.
  const size_t at = static_cast<size_t>(part.data() - body.data());
  // Cutting the tail first means that the erase has only the part itself to shift. For a body of
  // 60 bytes with 5 bytes of data at offset 9, the size goes to 14 and then to 5.
  body.resize(at + part.size());
  body.erase(0, at);
  // body is a reference, so without the move this would copy the whole string. The caller's string
  // must not be read afterwards.
  return std::move(body);
}

}  // namespace

std::expected<PairQr, std::string> read_pair_qr(std::string_view text) {
  return json::read_whole(text, RecordSpec<PairQr>{"PairQr", kPairQrFields});
}

std::expected<PairRequest, std::string> read_pair_request(std::string_view body) {
  return json::read_whole(body, RecordSpec<PairRequest>{"PairRequest", kPairRequestFields});
}

std::expected<PairResponse, std::string> read_pair_response(std::string_view body) {
  return json::read_whole(body, RecordSpec<PairResponse>{"PairResponse", kPairResponseFields});
}

// Takes the body by value because its memory becomes the request's data. When reading fails, only
// the error text goes back and the partly decoded body is dropped.
std::expected<SyncRequest, std::string> read_sync_request(std::string body) {
  auto read = read_over(body, RecordSpec<SyncRequestInBody>{"SyncRequest", kSyncRequestFields});
  if (!read) return std::unexpected(std::move(read.error()));
  SyncRequest request = std::move(read->rest);
  // This has to be the last use of read->data, as the view no longer matches the bytes once they
  // have moved.
  request.data = take_part(body, read->data);
  return request;
}

std::expected<SyncResponse, std::string> read_sync_response(std::string body) {
  auto read = read_over(body, RecordSpec<SyncResponseInBody>{"SyncResponse", kSyncResponseFields});
  if (!read) return std::unexpected(std::move(read.error()));
  SyncResponse response = std::move(read->rest);
  // With null data there is no part to cut out: response.data stays absent and the body is simply
  // dropped.
  if (read->data) response.data = take_part(body, *read->data);
  return response;
}

std::string write_pair_qr(const PairQr& m) {
  Writer w;
  w.begin_object().key("ip").string(m.ip).key("port").number(m.port);
  w.key("host_peer_id").string(m.host_peer_id).key("pairing_token").string(m.pairing_token);
  return w.end_object().take();
}

std::string write_pair_request(const PairRequest& m) {
  Writer w;
  w.begin_object().key("pairing_token").string(m.pairing_token);
  w.key("scanner_peer_id").string(m.scanner_peer_id);
  w.key("scanner_device_name").string(m.scanner_device_name);
  w.key("scanner_pin_hash").string(m.scanner_pin_hash);
  w.key("shared_secret").string(m.shared_secret);
  // Written even when it is 0, although the reader would accept a request without it.
  w.key("scanner_port").number(m.scanner_port);
  return w.end_object().take();
}

std::string write_pair_response(const PairResponse& m) {
  Writer w;
  w.begin_object().key("success").boolean(m.success);
  w.key("host_peer_id").string(m.host_peer_id);
  w.key("host_device_name").string(m.host_device_name);
  w.key("host_pin_hash").string(m.host_pin_hash);
  w.key("message").optional_string(m.message);
  return w.end_object().take();
}

namespace {

// The frame of a message written with empty data, split where the data's
// text would be (`data_end`, just before its closing quotation mark).
DataFrame split_at(const std::string& text, size_t data_end) {
  // The closing quotation mark falls to the second half. A text that starts {"data":"" with
  // data_end 9 gives a first half of {"data":" and a second half that begins with the other mark.
  return {text.substr(0, data_end), text.substr(data_end)};
}

// The request's JSON with `data` in place of the record's own, and the offset
// just before the quotation mark that closes the data.
std::pair<std::string, size_t> write_request(const SyncRequest& m, std::string_view data) {
  Writer w;
  // The fixed text takes at most 82 bytes, with 20 digits for the timestamp, so 96 covers it.
  // Characters that need escaping can still make the text grow beyond this.
  w.reserve(data.size() + m.pin_hash.size() + m.sender_device_name.size() + 96);
  w.begin_object().key("data").string(data);
  // Must be taken right after the data is written, when the closing quotation mark is the last
  // byte. With empty data 10 bytes are written by then, which gives 9.
  const size_t data_end = w.size() - 1;
  w.key("pin_hash").string(m.pin_hash);
  w.key("timestamp").number(m.timestamp).key("sender_device_name").string(m.sender_device_name);
  return {w.end_object().take(), data_end};
}

// The answer's JSON with `data` in place of the record's own, and the offset
// just before the quotation mark that closes the data (when it is a string).
std::pair<std::string, size_t> write_response(const SyncResponse& m,
                                              std::optional<std::string_view> data) {
  Writer w;
  // Keys, punctuation, nulls and a 20-digit age come to at most 103 bytes, within the 128 allowed
  // here.
  w.reserve((data ? data->size() : 0) + m.reason.value_or("").size() +
            m.device_name.value_or("").size() + 128);
  w.begin_object().key("success").boolean(m.success).key("reason").optional_string(m.reason);
  w.key("data").optional_string(data);
  // When data is absent the last byte belongs to null and this offset means nothing, so only a
  // caller that passed a string may use it.
  const size_t data_end = w.size() - 1;
  w.key("device_name").optional_string(m.device_name);
  w.key("snapshot_age_secs").optional_number(m.snapshot_age_secs);
  return {w.end_object().take(), data_end};
}

}  // namespace

std::string write_sync_request(const SyncRequest& m) { return write_request(m, m.data).first; }

DataFrame write_sync_request_frame(const SyncRequest& m) {
  auto [text, data_end] = write_request(m, "");
  return split_at(text, data_end);
}

std::string write_sync_response(const SyncResponse& m) { return write_response(m, m.data).first; }

DataFrame write_sync_response_frame(const SyncResponse& m) {
  // Passing a string and not an absent value makes the writer put down quotation marks, so there
  // is a place to split even when m.data is absent.
  auto [text, data_end] = write_response(m, "");
  return split_at(text, data_end);
}

// Counts the data at its length as JSON string content, not its raw length. part_ plays no role,
// so the total stays the same while pieces are being taken.
size_t FramedMessage::size() const {
  return frame_.before.size() + json::json_string_content_size(data_) + frame_.after.size();
}

// Walks from Before through Data to Done, one piece per call. An empty piece is the caller's sign
// to stop, so none may be returned earlier.
std::string_view FramedMessage::next() {
  // `before` and `after` are never empty: they hold the data's quotation marks.
  switch (part_) {
    case Part::Before:
      part_ = Part::Data;
      return frame_.before;
    case Part::Data:
      // Stays in this part until the content runs out, then returns after in the same call. Empty
      // data therefore goes straight from before to after, with no empty piece between them.
      if (std::string_view piece = content_.next(); !piece.empty()) return piece;
      part_ = Part::Done;
      return frame_.after;
    case Part::Done:
      break;
  }
  return {};
}

}  // namespace quorv
