// Long strings cross the page bridge beside their message, a piece per
// message, so that no single message (a whole profile snapshot) holds either
// side's main thread while it is copied or parsed.
//
// Page to host: the page uploads each long string of a call's arguments in
// pieces (piece messages) under an id of its own, then sends the call with a mark in the
// string's place and the ids in `long_texts`; `splice` puts the texts back.
// Host to page: `cut` takes the long strings out of an answer, leaving marks
// and listing each id with its number of pieces; the page takes the pieces
// one by one and puts the texts back. A text is used once and then dropped.
#pragma once

#include <cstddef>
#include <expected>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/app_handle.h"
#include "shell/invocation.h"

namespace quorv::shell {

// Strings this long or longer travel in pieces of about this many bytes.
inline constexpr size_t kLongTextBytes = size_t{1} << 20;
// A mark is this prefix and the text's id.
inline constexpr std::string_view kLongTextMark{"\0long-text:", 11};

// An answer with its long strings taken out.
struct CutAnswer {
  Json value;       // with a mark in place of each long string
  Json long_texts;  // [{"id": ..., "pieces": n}], empty when nothing was cut
};

// Thread-safe: answers are cut on workers, pieces are handled on the main thread.
class LongTexts {
 public:
  // Appends a piece of the page's text `id`, of about `whole` bytes in all:
  // room for it is made at once, so the text is never copied as it grows.
  std::expected<void, std::string> append(const std::string& id, std::string_view piece,
                                          size_t whole = 0);
  // Puts each uploaded text named in `ids` in place of its mark in `args`.
  // Fails, dropping them, when one of them never arrived.
  std::expected<void, std::string> splice(Json& args, const Json& ids);
  // Takes the long strings out of `value`, to be taken by the page.
  CutAnswer cut(Json value);
  // Keeps each text to be taken by the page; their ids, in order, with their
  // entries of `long_texts` appended to `entries`.
  std::vector<std::string> keep(std::vector<std::string> texts, Json& entries);
  // The next piece of an answer's text; the text is dropped after its last piece.
  std::expected<std::string, std::string> take(const std::string& id);
  // The page was replaced: what it had in flight will never be asked for.
  void clear();

 private:
  struct Answer {
    std::string text;
    std::vector<size_t> ends;  // where each piece ends
    size_t next = 0;           // the piece to give next
  };
  std::mutex mutex_;
  std::map<std::string, std::string> uploads_;  // guarded by mutex_
  size_t upload_bytes_ = 0;                     // guarded by mutex_
  std::map<std::string, Answer> answers_;       // guarded by mutex_
  std::vector<std::string> answer_order_;       // guarded by mutex_, oldest first
  unsigned long long next_answer_ = 0;          // guarded by mutex_
};

// A piece of an upload is a message of its own, not JSON, so that neither side
// spends time escaping it: kPieceMessage, the id, kPieceMessage, the length of
// the whole text (in the page's characters), kPieceMessage, the piece.
inline constexpr std::string_view kPieceMessage{"\x01"};
void answer_piece_message(LongTexts& texts, std::string_view message, const Reply& reply);

// The page takes an answer's next piece with this command and the text's `id`.
inline constexpr std::string_view kTakeCommand = "__long_text_take";
void answer_take_call(LongTexts& texts, const Json& args, const Reply& reply);

// The JSON text of an answer's envelope; a long answer has its long strings cut out.
std::string answer_envelope(LongTexts& texts, std::string value_json);
// The content of a JSON string literal (what lies between its quotation marks)
// decoded; none when it is not well formed.
std::optional<std::string> decode_json_string(std::string_view raw);
// The envelope of an answer as it is.
std::string ok_envelope(std::string_view value_json);

}  // namespace quorv::shell
