// The host's text conversions between the framework's wide texts and UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "TextEncoding.h"

namespace {

using qexhost::FromUtf8;
using qexhost::ToUtf8;

// A wide text of code points, in the form wchar_t holds them (surrogate pairs on 16 bits).
std::wstring Wide(std::u32string_view points) {
  std::wstring text;
  for (char32_t c : points) {
    // Only a 16-bit wchar_t needs the split. For U+1F600 the offset is 0xF600: its upper bits give
    // 0x3D and so D83D, its low ten bits give 0x200 and so DE00.
    if (sizeof(wchar_t) == 2 && c >= 0x10000) {
      text += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      text += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      text += static_cast<wchar_t>(c);
    }
  }
  return text;
}

struct RoundTrip {
  const char* name;
  // Held as code points so that one table serves both widths of wchar_t. Wide() makes the
  // platform's form from it.
  std::u32string points;
  std::string utf8;
};

TEST(TextEncodingTest, ConvertsEachSequenceLengthBothWays) {
  // The row with a zero gives its length explicitly. Built from the bare literal, the string would
  // end at the zero and the row would test only "a".
  const RoundTrip cases[] = {
      {"empty", U"", ""},
      {"ascii", U"Pump 1", "Pump 1"},
      {"two bytes", U"\u00fc\u00df", "\xC3\xBC\xC3\x9F"},
      {"three bytes", U"\u20ac", "\xE2\x82\xAC"},
      {"four bytes", U"\U0001F600", "\xF0\x9F\x98\x80"},
      {"zero unit kept", std::u32string(U"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    // Each direction is compared with fixed data, not with the output of the other, so two errors
    // that cancel out in a round trip still show.
    EXPECT_EQ(ToUtf8(Wide(c.points)), c.utf8) << c.name;
    EXPECT_EQ(FromUtf8(c.utf8), Wide(c.points)) << c.name;
  }
}

// ED A0 BD decodes to D83D and ED B8 80 to DE00. Standard UTF-8 doesn't allow either, but together
// they must give the one character U+1F600.
TEST(TextEncodingTest, JoinsSurrogatePairsEncodedOneByOne) {
  // The engine's form of a character beyond the first plane: each surrogate as 3 bytes.
  EXPECT_EQ(FromUtf8("\xED\xA0\xBD\xED\xB8\x80"), Wide(U"\U0001F600"));
}

TEST(TextEncodingTest, ReplacesWhatIsNotText) {
  const wchar_t replacement = 0xFFFD;
  struct Bad {
    const char* name;
    std::string bytes;
    std::wstring expected;
  };
  // The number of replacements is part of the rule. A sequence of full length with a forbidden
  // value gives one for all its bytes: F4 90 80 80 is 0x110000, one past the last code point, and
  // C0 AF is an overlong 0x2F. A cut sequence gives one for each byte, so E2 82 yields two. Some
  // literals are split because a hex escape would otherwise take in the following "a" or "b" as
  // another digit.
  const Bad cases[] = {
      {"stray continuation byte",
       "a\x80"
       "b",
       {L'a', replacement, L'b'}},
      {"cut sequence at the end", "a\xE2\x82", {L'a', replacement, replacement}},
      {"lead byte without continuation",
       "\xC3"
       "a",
       {replacement, L'a'}},
      {"lone high surrogate",
       "\xED\xA0\xBD"
       "a",
       {replacement, L'a'}},
      {"lone low surrogate", "\xED\xB8\x80", {replacement}},
      {"beyond the last code point", "\xF4\x90\x80\x80", {replacement}},
      {"overlong slash",
       "a\xC0\xAF"
       "b",
       {L'a', replacement, L'b'}},
      {"overlong of three bytes", "\xE0\x80\xAF", {replacement}},
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.bytes), c.expected) << c.name;

  std::wstring loneSurrogate;
  // Appended as a number because a universal character name in a literal may not denote a
  // surrogate.
  loneSurrogate += static_cast<wchar_t>(0xD800);
  loneSurrogate += L'x';
  EXPECT_EQ(ToUtf8(loneSurrogate), "\xEF\xBF\xBDx");
}

}  // namespace

namespace {

using qexhost::BytesToEngineText;
using qexhost::CutText;
using qexhost::EngineTextToUtf8;
using qexhost::FromOutsideBytes;
using qexhost::ToEngineText;

TEST(EngineTextTest, CharactersBeyondTheFirstPlaneBecomeSurrogatePairs) {
  const struct {
    const char* name;
    std::u32string points;
    std::string engine;
  } cases[] = {
      {"ascii", U"Pump", "Pump"},
      {"two bytes", U"\u00e9", "\xC3\xA9"},
      {"beyond the first plane", U"x\U0001F600y", "x\xED\xA0\xBD\xED\xB8\x80y"},
      {"zero unit kept", std::u32string(U"a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToEngineText(Wide(c.points)), c.engine) << c.name;
    EXPECT_EQ(FromUtf8(c.engine), Wide(c.points)) << c.name;  // and read back the same
  }
  // A half without its partner becomes U+FFFD, the bytes EF BF BD, and not the three-byte form ED
  // B0 80 that it would have within a pair.
  std::wstring lone;
  lone += static_cast<wchar_t>(0xDC00);
  EXPECT_EQ(ToEngineText(lone), "\xEF\xBF\xBD");
}

TEST(EngineTextTest, OutsideBytesAreUtf8ElseLatin1) {
  // Bytes that aren't valid UTF-8 are read as Latin-1 instead of being replaced: in the cut
  // sequence E2 and 82 become U+00E2 and U+0082. The marker byte 0xFF becomes U+00FF, which enters
  // the engine as C3 BF and so no longer starts with a reserved byte.
  const struct {
    const char* name;
    std::string bytes;
    std::u32string points;
  } cases[] = {
      {"utf-8", "caf\xC3\xA9", U"caf\u00e9"},
      {"latin-1", "caf\xE9", U"caf\u00e9"},
      {"hidden-key marker", "\xFFqex", U"\u00ffqex"},
      {"the engine's internal marker",
       "\x82"
       "Finalizer",
       U"\u0082Finalizer"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"cut sequence", "a\xE2\x82", U"a\u00e2\u0082"},
      {"surrogates encoded one by one", "\xED\xA0\xBD\xED\xB8\x80", U"\U0001F600"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FromOutsideBytes(c.bytes), Wide(c.points)) << c.name;
    // What enters the engine never starts with a byte that the engine reserves for its own
    // keys (0x80 to 0xBF, 0xFF): a lead byte of a sequence, or ASCII.
    const std::string engine = BytesToEngineText(c.bytes);
    // Stops here on an empty result, since the next line reads the first byte.
    ASSERT_FALSE(engine.empty()) << c.name;
    // Where char is signed, a byte such as 0xC3 would be negative and pass the ASCII comparison
    // below unnoticed.
    const auto first = static_cast<unsigned char>(engine[0]);
    EXPECT_TRUE(first < 0x80 || (first >= 0xC0 && first < 0xF0)) << c.name;
    EXPECT_EQ(FromUtf8(engine), Wide(c.points)) << c.name;
  }
  // The way out joins the pair again: six bytes in the engine's form become the four bytes of
  // standard UTF-8.
  EXPECT_EQ(EngineTextToUtf8("x\xED\xA0\xBD\xED\xB8\x80"), "x\xF0\x9F\x98\x80");
}

TEST(EngineTextTest, CuttingCountsUtf16UnitsAndNeverSplitsAPair) {
  // One wchar_t or two, depending on the platform, but two units in either case. "ab" with the
  // pair has four units, so a limit of 3 would fall between the halves, and the result is "ab",
  // one unit short of the limit.
  const std::wstring pair = Wide(U"\U0001F600");
  const struct {
    const char* name;
    std::wstring text;
    std::size_t units;
    std::wstring expected;
  } cases[] = {
      {"shorter", L"abc", 5, L"abc"},
      {"exact", L"abc", 3, L"abc"},
      {"longer", L"abcdef", 4, L"abcd"},
      {"pair fits", L"a" + pair, 3, L"a" + pair},
      {"pair would be split", L"ab" + pair, 3, L"ab"},
      {"nothing", L"abc", 0, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutText(c.text, c.units), c.expected) << c.name;
}

}  // namespace
