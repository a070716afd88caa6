#include "shell/long_texts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace quorv::shell {
namespace {

// A long text of every kind of character the pages send: ASCII, JSON's
// escapes, two-, three- and four-byte UTF-8, so that pieces end beside each.
std::string long_text(size_t bytes) {
  const std::string unit = "{\"notes\": \"a \\\"quoted\\\" line\\n\"} é ✓ 😀 ";
  std::string text;
  while (text.size() < bytes) text += unit;
  return text;
}

std::string mark(const std::string& id) { return std::string(kLongTextMark) + id; }

// What the page does with an answer: takes each text's pieces in turn.
std::string taken_whole(LongTexts& texts, const Json& entry) {
  std::string whole;
  for (int i = 0; i < entry["pieces"].get<int>(); ++i) {
    auto piece = texts.take(entry["id"].get<std::string>());
    EXPECT_TRUE(piece.has_value()) << piece.error();
    EXPECT_LE(piece->size(), kLongTextBytes);
    // Each piece is whole UTF-8, as a JavaScript string needs it.
    EXPECT_NO_THROW((void)Json(*piece).dump());
    whole += *piece;
  }
  return whole;
}

TEST(LongTexts, AnAnswersLongStringsComeBackWholeInPiecesAndOnce) {
  LongTexts texts;
  const std::string snapshot = long_text(3 * kLongTextBytes + 12345);
  const std::string short_text = "short";
  Json answer{{"success", true}, {"data", snapshot}, {"items", {{{"data", snapshot + "x"}}}}};
  answer["note"] = short_text;

  CutAnswer cut = texts.cut(answer);
  ASSERT_EQ(cut.long_texts.size(), 2u);
  EXPECT_EQ(cut.value["note"], short_text);
  EXPECT_EQ(cut.value["data"], mark(cut.long_texts[0]["id"]));
  EXPECT_EQ(cut.value["items"][0]["data"], mark(cut.long_texts[1]["id"]));
  EXPECT_LT(cut.value.dump().size(), 1000u);

  EXPECT_EQ(taken_whole(texts, cut.long_texts[0]), snapshot);
  EXPECT_EQ(taken_whole(texts, cut.long_texts[1]), snapshot + "x");
  // Taken to its end, a text is gone.
  EXPECT_FALSE(texts.take(cut.long_texts[0]["id"]).has_value());
}

TEST(LongTexts, AnAnswerWithoutLongStringsIsSentAsItIs) {
  LongTexts texts;
  const std::string value = R"({"success":true,"data":"small"})";
  EXPECT_EQ(answer_envelope(texts, value), std::string(R"({"ok":true,"value":)") + value + "}");
  EXPECT_EQ(texts.cut(Json::parse(value)).long_texts.size(), 0u);

  Json long_answer{{"data", long_text(kLongTextBytes)}};
  Json envelope = Json::parse(answer_envelope(texts, long_answer.dump()));
  EXPECT_EQ(envelope["ok"], true);
  ASSERT_EQ(envelope["long_texts"].size(), 1u);
  EXPECT_EQ(taken_whole(texts, envelope["long_texts"][0]), long_answer["data"]);

  // Long in all but made of short strings: sent whole, as it was.
  Json many = Json::array();
  for (int i = 0; i < 20'000; ++i) many.push_back(std::string(60, 'r') + std::to_string(i));
  ASSERT_GE(many.dump().size(), kLongTextBytes);
  Json whole = Json::parse(answer_envelope(texts, many.dump()));
  EXPECT_EQ(whole["ok"], true);
  EXPECT_EQ(whole["value"], many);
  EXPECT_FALSE(whole.contains("long_texts"));
}

// Answers written as JSON text, as the commands write them (with and without
// escaped non-ASCII): each long string comes back as it was, around it the
// answer is unchanged, and the text is never parsed whole.
TEST(LongTexts, AWrittenAnswerIsCutInItsTextAndComesBackUnchanged) {
  LongTexts texts;
  const std::string snapshot = long_text(2 * kLongTextBytes + 3);
  const Json answer{{"success", true},
                    {"reason", "ok \"quoted\""},
                    {"data", snapshot},
                    {"items", {{{"data", snapshot + "\x01\x7f"}, {"name", "Den \\ desk"}}}},
                    {"snapshot_age_secs", 12}};
  for (const bool ascii : {false, true}) {
    Json envelope = Json::parse(answer_envelope(texts, answer.dump(-1, ' ', ascii)));
    ASSERT_EQ(envelope["ok"], true);
    ASSERT_EQ(envelope["long_texts"].size(), 2u);
    Json value = envelope["value"];
    value["data"] = taken_whole(texts, envelope["long_texts"][0]);
    value["items"][0]["data"] = taken_whole(texts, envelope["long_texts"][1]);
    EXPECT_EQ(value, answer) << (ascii ? "escaped" : "as UTF-8");
  }
}

// Strings of every kind of character, written by the JSON writer and read
// back: the truth is the string itself.
TEST(LongTexts, JsonStringLiteralsDecodeToWhatWasWritten) {
  const std::vector<std::string> kinds = {
      "a",          "\"",   "\\",     "/",      "\n",
      "\t",         "\b",   "\f",     "\r",     std::string(1, '\0'),
      "\x1f",       "\x7f", "\u00e9", "\u2028", "\u202e",
      "\U0001F600", " "};
  std::mt19937 random(56);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    for (size_t n = random() % 200; n > 0; --n) text += kinds[random() % kinds.size()];
    for (const bool ascii : {false, true}) {
      const std::string literal = Json(text).dump(-1, ' ', ascii);
      auto decoded = decode_json_string(std::string_view(literal).substr(1, literal.size() - 2));
      ASSERT_TRUE(decoded) << literal;
      ASSERT_EQ(*decoded, text) << literal;
    }
  }
  for (const char* malformed :
       {"\\", "a\\x", "\\u12", "\\u12G4", "\\uD83D", "\\uD83Dx", "\\uD83D\\u0041", "\\uDE00"})
    EXPECT_FALSE(decode_json_string(malformed)) << malformed;
}

TEST(LongTexts, UploadedPiecesAreSplicedIntoTheCallWhole) {
  LongTexts texts;
  const std::string snapshot = long_text(2 * kLongTextBytes + 7);
  for (size_t at = 0; at < snapshot.size(); at += 100'000)
    ASSERT_TRUE(texts.append("p1.0", std::string_view(snapshot).substr(at, 100'000)));
  Json args{{"pin", "1234"}, {"data", mark("p1.0")}, {"other", mark("unlisted")}};
  ASSERT_TRUE(texts.splice(args, Json::array({"p1.0"})));
  EXPECT_EQ(args["data"], snapshot);
  EXPECT_EQ(args["pin"], "1234");
  // Only the texts the call names are put in.
  EXPECT_EQ(args["other"], mark("unlisted"));
  // A text is used once.
  Json again{{"data", mark("p1.0")}};
  EXPECT_FALSE(texts.splice(again, Json::array({"p1.0"})));
}

// A call whose text did not arrive whole (the page went away between pieces,
// or a piece was refused) is refused, and nothing of it stays behind.
TEST(LongTexts, ACallWhoseTextDidNotArriveIsRefused) {
  LongTexts texts;
  ASSERT_TRUE(texts.append("p1.0", "first half"));
  Json args{{"data", mark("p1.0")}, {"more", mark("p1.1")}};
  auto spliced = texts.splice(args, Json::array({"p1.0", "p1.1"}));
  ASSERT_FALSE(spliced);
  EXPECT_EQ(spliced.error(), "long text: a piece of the call did not arrive");
  Json retry{{"data", mark("p1.0")}};
  EXPECT_FALSE(texts.splice(retry, Json::array({"p1.0"})));

  ASSERT_TRUE(texts.append("p2.0", "piece"));
  texts.clear();
  Json after_reload{{"data", mark("p2.0")}};
  EXPECT_FALSE(texts.splice(after_reload, Json::array({"p2.0"})));
  EXPECT_FALSE(texts.append("", "piece"));
  EXPECT_FALSE(texts.append(std::string(65, 'x'), "piece"));
}

TEST(LongTexts, TheBridgesOwnMessagesAnswerOrRefuse) {
  LongTexts texts;
  std::vector<std::pair<bool, std::string>> answers;
  auto channel = [&] {
    answers.clear();
    return Reply([&](bool ok, std::string text) { answers.emplace_back(ok, std::move(text)); });
  };
  // A piece may hold any character, the separator included.
  const std::string piece = std::string(
      "a\x01"
      "b\0c",
      5);
  answer_piece_message(texts, std::string("\x01p.0\x01") + "5\x01" + piece, channel());
  EXPECT_EQ(answers.at(0), std::pair(true, std::string("null")));
  for (const char* broken : {"\x01no end of id", "\x01p.0\x01no end of length",
                             "\x01p.0\x01"
                             "5x\x01piece",
                             "\x01p.0\x01"
                             "\x01piece"}) {
    answer_piece_message(texts, broken, channel());
    EXPECT_EQ(answers.at(0), std::pair(false, std::string("invalid bridge message"))) << broken;
  }
  Json args{{"data", mark("p.0")}};
  ASSERT_TRUE(texts.splice(args, Json::array({"p.0"})));
  EXPECT_EQ(args["data"], piece);

  answer_take_call(texts, {{"id", "nothing"}}, channel());
  EXPECT_EQ(answers.at(0).first, false);
  answer_take_call(texts, {{"no id", 1}}, channel());
  EXPECT_EQ(answers.at(0), std::pair(false, std::string("invalid bridge message")));
  const std::string text = long_text(kLongTextBytes);
  CutAnswer cut = texts.cut(Json{{"data", text}});
  answer_take_call(texts, {{"id", cut.long_texts[0]["id"]}}, channel());
  ASSERT_TRUE(answers.at(0).first);
  const std::string first = Json::parse(answers.at(0).second).get<std::string>();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(text.substr(0, first.size()), first);
}

}  // namespace
}  // namespace quorv::shell
