/*
 * Pins down how clean_device_name drops hidden characters and cuts long names, and how
 * name_with_id adds the start of a peer id. A table fixes single cases, then generated names are
 * compared with an expected text built beside them from the visible pieces alone. The last test
 * ties the two functions together: a name with its id must already be in cleaned form.
 */
#include "peers/device_name.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/utf8.h"

namespace quorv {
namespace {

std::string repeat(std::string_view piece, size_t times) {
  std::string text;
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(DeviceName, ControlsAreDroppedAndLongNamesCut) {
  // The ellipsis counts towards the bound of 64: 65 letters become 63 and the mark, while 64 stay
  // whole.
  const std::string cut63 = repeat("a", 63) + "\u2026";
  const struct {
    const char* what;
    std::string name;
    std::string kept;
  } cases[] = {
      {"plain", "Kitchen laptop", "Kitchen laptop"},
      {"spaces kept", "  Den  ", "  Den  "},
      {"right-to-left override", "\u202Elive", "live"},
      {"every bidirectional control",
       "a\u061Cb\u200Ec\u200Fd\u202Ae\u202Bf\u202Cg\u202Dh\u202Ei\u2066j\u2067k\u2068l\u2069m",
       "abcdefghijklm"},
      {"line breaks, tab, NUL, DEL and C1",
       std::string("a\nb\rc\td\0e\x7F"
                   "f\u0085g",
                   14),
       "abcdefg"},
      {"other marks kept", "caf\u00E9 \u05E9\u05DC\u05D5\u05DD \U0001F4BB",
       "caf\u00E9 \u05E9\u05DC\u05D5\u05DD \U0001F4BB"},
      {"exactly the longest", repeat("a", 64), repeat("a", 64)},
      {"one too long", repeat("a", 65), cut63},
      {"3,000 characters", repeat("a", 3000), cut63},
      {"cut between whole characters", repeat("\U0001F4BB", 100),
       repeat("\U0001F4BB", 63) + "\u2026"},
      {"hidden characters do not count", repeat("\u202E", 500) + repeat("b", 64), repeat("b", 64)},
      {"bytes that are not UTF-8", "a\xFF\xC3(b\xE2\x82", "a(b"},
      {"nothing visible", "\u202E\u2066\n", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(clean_device_name(c.name), c.kept) << c.what;
}

// Names made of visible characters of every UTF-8 length, mixed with what
// must go; the truth is the visible characters in order, cut at the bound.
TEST(DeviceName, GeneratedNamesKeepTheirVisibleCharactersInOrder) {
  // One to four bytes each, so a cut that counted bytes would show.
  const std::vector<std::string> visible = {"a",      "Z",      " ",      "7",
                                            "\u00E9", "\u05D0", "\u4E2D", "\U0001F600"};
  const std::vector<std::string> hidden = {
      "\u202E", "\u2067", "\u200F", "\u061C", "\n", std::string(1, '\0'), "\x7F", "\u009B", "\xFF"};
  // The seed is fixed and std::mt19937 gives the same sequence everywhere, so a failing round can
  // be run again.
  std::mt19937 random(54);
  for (int round = 0; round < 500; ++round) {
    std::string name;
    std::vector<std::string> truth;
    // Up to 149 parts, about two thirds of them visible, so that rounds fall on both sides of the
    // bound.
    const size_t parts = random() % 150;
    for (size_t i = 0; i < parts; ++i) {
      if (random() % 3 == 0) {
        name += hidden[random() % hidden.size()];
      } else {
        truth.push_back(visible[random() % visible.size()]);
        name += truth.back();
      }
    }
    std::string expected;
    const bool cut = truth.size() > kLongestDeviceName;
    // One place is left for the ellipsis: with 70 visible characters, the first 63 are kept.
    for (size_t i = 0; i < (cut ? kLongestDeviceName - 1 : truth.size()); ++i) expected += truth[i];
    if (cut) expected += "\u2026";
    const std::string kept = clean_device_name(name);
    ASSERT_EQ(kept, expected) << "round " << round;
    ASSERT_TRUE(is_valid_utf8(kept));
  }
}

TEST(DeviceName, TheComputerNameCarriesTheStartOfThePeerId) {
  EXPECT_EQ(name_with_id("vm", "3f2a9c0d11"), "vm (3f2a)");
  EXPECT_NE(name_with_id("vm", "3f2a9c0d11"), name_with_id("vm", "b7e1004411"));
  EXPECT_EQ(name_with_id("vm", ""), "vm");
  EXPECT_EQ(name_with_id("\u202Evm", "3f2a"), "vm (3f2a)");
  // A long computer name is the part that is cut; the id stays whole.
  const std::string named = name_with_id(repeat("n", 200), "3f2a9c");
  EXPECT_TRUE(named.ends_with("\u2026 (3f2a)")) << named;
  // Cleaning changes nothing, so the 200 letters were cut far enough to fit the id within the
  // bound too.
  EXPECT_EQ(named, clean_device_name(named));
}

}  // namespace
}  // namespace quorv
