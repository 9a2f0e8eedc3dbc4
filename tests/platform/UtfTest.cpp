// The platform's codec between UTF-8, UTF-16, UTF-32 and wide texts.
#include <gtest/gtest.h>

#include <string>

#include "TarvCore/Utf.h"

namespace {

using TarvCore::Utf::IllFormed;
using TarvCore::Utf::Utf8Form;

// The same text in every form: code points, UTF-8, UTF-16.
struct Forms {
  const char* name;
  std::u32string points;
  std::string utf8;
  std::u16string utf16;
};

// The append test picks row 8 by index for its U+1D11E text, so a row inserted before that one
// changes what it compares. The row with a zero passes explicit lengths because building a string
// from a bare literal would stop at the zero.
const Forms kWellFormed[] = {
    {"empty", U"", "", u""},
    {"ascii", U"Pump 1/2", "Pump 1/2", u"Pump 1/2"},
    {"zero kept", std::u32string(U"a\0b", 3), std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"latin-1", U"F\u00f6rderband", "F\xC3\xB6rderband", u"F\u00f6rderband"},
    {"last of two bytes", U"\u07ff", "\xDF\xBF", u"\u07ff"},
    {"three bytes", U"\u20ac", "\xE2\x82\xAC", u"\u20ac"},
    {"last before the surrogates", U"\ud7ff", "\xED\x9F\xBF", u"\ud7ff"},
    {"first after the surrogates", U"\ue000", "\xEE\x80\x80", u"\ue000"},
    {"beyond the basic plane", U"Pumpe-\U0001D11E", "Pumpe-\xF0\x9D\x84\x9E", u"Pumpe-\U0001D11E"},
    {"last code point", U"\U0010FFFF", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
};

// The wide text of the case: its UTF-16 where wchar_t has 16 bits, its code points where it has 32.
std::wstring Wide(const Forms& c) {
  // U+1D11E gives the two units D834 DD1E on the 16-bit side and one unit on the 32-bit side.
  // Copying the UTF-16 units into a 32-bit wchar_t would leave two surrogates, which are
  // ill-formed there.
  if constexpr (sizeof(wchar_t) == 2)
    return std::wstring(c.utf16.begin(), c.utf16.end());
  else
    return std::wstring(c.points.begin(), c.points.end());
}

// Code points of the basic plane as a wide text.
std::wstring Wide(const std::u32string& basicPlane) { return std::wstring(basicPlane.begin(), basicPlane.end()); }

TEST(Utf, ConvertsWellFormedTextBetweenEveryForm) {
  for (const Forms& c : kWellFormed) {
    std::u32string points;
    EXPECT_TRUE(TarvCore::Utf::DecodeUtf8(c.utf8, points, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(points, c.points) << c.name;
    // Decoding appends, so without this the next comparison would see the text twice.
    points.clear();
    EXPECT_TRUE(TarvCore::Utf::DecodeUtf16(c.utf16, points, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(points, c.points) << c.name;
    points.clear();
    EXPECT_TRUE(TarvCore::Utf::DecodeUtf32(c.points, points, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(points, c.points) << c.name;

    std::string utf8;
    EXPECT_TRUE(TarvCore::Utf::EncodeUtf8(c.points, utf8, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(utf8, c.utf8) << c.name;
    std::u16string utf16;
    EXPECT_TRUE(TarvCore::Utf::EncodeUtf16(c.points, utf16, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(utf16, c.utf16) << c.name;

    std::wstring wide;
    EXPECT_TRUE(TarvCore::Utf::WideFromUtf8(c.utf8, wide, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(wide, Wide(c)) << c.name;
    // The string still holds the result of EncodeUtf8 above and is not cleared: Utf8FromWide
    // replaces the content of its output, unlike the Encode and Decode calls, so the comparison
    // below holds.
    EXPECT_TRUE(TarvCore::Utf::Utf8FromWide(Wide(c), utf8, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(utf8, c.utf8) << c.name;
  }
}

// Starts from non-empty outputs, which must survive in front of the new text. The bytes C3 A9
// carry the bits 3 and 29 (hex), and 3 * 40 + 29 is E9, the code point of the case.
TEST(Utf, DecodingAppendsAndEncodingAppends) {
  std::u32string points = U"x";
  ASSERT_TRUE(TarvCore::Utf::DecodeUtf8("\xC3\xA9", points, IllFormed::Refuse));
  EXPECT_EQ(points, U"x\u00e9");
  std::string utf8 = "y";
  ASSERT_TRUE(TarvCore::Utf::EncodeUtf8(U"\u00e9", utf8, IllFormed::Refuse));
  EXPECT_EQ(utf8, "y\xC3\xA9");
}

// Ill-formed UTF-8: refused (the output keeps what it held), or replaced as described.
struct BadUtf8 {
  const char* name;
  std::string bytes;
  // A sequence whose lead announces two to four bytes and has them all becomes one U+FFFD, even if
  // its value is forbidden. Otherwise each byte is replaced on its own: E2 82 at the end gives
  // two, F8 88 80 80 80 gives five.
  std::u32string replaced;
};

// Some literals are split because a hex escape takes in every hex digit that follows: "\xAF"
// directly followed by b would be read as one longer escape.
const BadUtf8 kBadUtf8[] = {
    {"overlong slash",
     "a\xC0\xAF"
     "b",
     U"a\ufffd"
     U"b"},
    {"overlong of two bytes for ASCII", "\xC1\xBF", U"\ufffd"},
    {"overlong of three bytes", "\xE0\x80\xAF", U"\ufffd"},
    {"overlong of four bytes", "\xF0\x82\x82\xAC", U"\ufffd"},
    {"encoded high surrogate", "\xED\xA0\x80", U"\ufffd"},
    {"encoded low surrogate", "\xED\xBF\xBF", U"\ufffd"},
    {"encoded surrogate pair", "\xED\xA0\xBD\xED\xB8\x80", U"\ufffd\ufffd"},
    {"beyond the last code point", "\xF4\x90\x80\x80", U"\ufffd"},
    {"lead byte of five", "\xF8\x88\x80\x80\x80", U"\ufffd\ufffd\ufffd\ufffd\ufffd"},
    {"byte FF", "a\xFF", U"a\ufffd"},
    {"stray continuation byte",
     "a\x80"
     "b",
     U"a\ufffd"
     U"b"},
    {"cut at the end", "a\xE2\x82", U"a\ufffd\ufffd"},
    {"lead without continuation",
     "\xC3"
     "a",
     U"\ufffd"
     U"a"},
};

TEST(Utf, RefusesOrReplacesIllFormedUtf8) {
  for (const BadUtf8& c : kBadUtf8) {
    // Several cases begin with a valid letter, so finding just "kept" afterwards also shows that a
    // refusal takes back what was decoded before the bad byte.
    std::u32string points = U"kept";
    EXPECT_FALSE(TarvCore::Utf::DecodeUtf8(c.bytes, points, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(points, U"kept") << c.name;
    std::wstring wide = L"kept";
    EXPECT_FALSE(TarvCore::Utf::WideFromUtf8(c.bytes, wide, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(wide, L"kept") << c.name;

    points.clear();
    EXPECT_TRUE(TarvCore::Utf::DecodeUtf8(c.bytes, points, IllFormed::Replace)) << c.name;
    EXPECT_EQ(points, c.replaced) << c.name;
    // Without an output argument the function returns its text and replaces instead of refusing.
    // U+FFFD lies in the basic plane, so the expected text has one wide unit per code point on
    // either width.
    EXPECT_EQ(TarvCore::Utf::WideFromUtf8(c.bytes), Wide(c.replaced)) << c.name;
  }
}

// In this form ED A0 BD and ED B8 80 decode to the surrogates D83D and DE00, which join to 10000 +
// 3D * 400 + 200 = 1F600 (hex). A half without its partner, or a pair in the wrong order, stays
// ill-formed and gives one U+FFFD per half.
TEST(Utf, EngineFormJoinsEncodedPairsOnly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u32string points;
  };
  const Case cases[] = {
      {"pair", "\xED\xA0\xBD\xED\xB8\x80", U"\U0001F600"},
      {"pair between letters", "x\xED\xA0\xBD\xED\xB8\x80y", U"x\U0001F600y"},
      {"lone high surrogate",
       "\xED\xA0\xBD"
       "a",
       U"\ufffd"
       U"a"},
      {"high surrogate at the end", "a\xED\xA0\xBD", U"a\ufffd"},
      {"lone low surrogate", "\xED\xB8\x80", U"\ufffd"},
      {"low before high", "\xED\xB8\x80\xED\xA0\xBD", U"\ufffd\ufffd"},
      {"still no overlong form", "\xC0\xAF", U"\ufffd"},
  };
  for (const Case& c : cases) {
    std::u32string points;
    TarvCore::Utf::DecodeUtf8(c.bytes, points, IllFormed::Replace, Utf8Form::EnginePairs);
    EXPECT_EQ(points, c.points) << c.name;
  }
  std::u32string points;
  // A complete pair counts as well-formed in this form, so even Refuse accepts it, while the
  // strict form refuses the same bytes in the table above.
  EXPECT_TRUE(TarvCore::Utf::DecodeUtf8("\xED\xA0\xBD\xED\xB8\x80", points, IllFormed::Refuse, Utf8Form::EnginePairs));
  EXPECT_FALSE(TarvCore::Utf::DecodeUtf8("\xED\xA0\xBD", points, IllFormed::Refuse, Utf8Form::EnginePairs));
}

TEST(Utf, RefusesOrReplacesLoneSurrogatesInUtf16) {
  struct Case {
    const char* name;
    std::u16string units;
    std::u32string replaced;
  };
  const Case cases[] = {
      {"lone high",
       {u'a', 0xD834, u'b'},
       U"a\ufffd"
       U"b"},
      {"high at the end", {u'a', 0xD834}, U"a\ufffd"},
      {"lone low", {0xDD1E}, U"\ufffd"},
      {"low before high", {0xDD1E, 0xD834}, U"\ufffd\ufffd"},
  };
  for (const Case& c : cases) {
    std::u32string points;
    EXPECT_FALSE(TarvCore::Utf::DecodeUtf16(c.units, points, IllFormed::Refuse)) << c.name;
    // The valid letter before the surrogate must not remain either. The Replace call below appends
    // to this same string and relies on it being empty.
    EXPECT_TRUE(points.empty()) << c.name;
    EXPECT_TRUE(TarvCore::Utf::DecodeUtf16(c.units, points, IllFormed::Replace)) << c.name;
    EXPECT_EQ(points, c.replaced) << c.name;
  }
}

TEST(Utf, NoScalarValueEncodes) {
  // Both ends of the surrogate range, the first value after the last code point, and the largest
  // 32-bit value.
  for (char32_t bad : {char32_t(0xD800), char32_t(0xDFFF), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
    const std::u32string points{U'a', bad};
    std::u32string decoded;
    EXPECT_FALSE(TarvCore::Utf::DecodeUtf32(points, decoded, IllFormed::Refuse)) << std::hex << bad;
    std::string utf8;
    EXPECT_FALSE(TarvCore::Utf::EncodeUtf8(points, utf8, IllFormed::Refuse)) << std::hex << bad;
    EXPECT_TRUE(utf8.empty());
    // Encoding appends, so the expected bytes come out right only because the refusal above left
    // no "a" behind. The UTF-16 check below depends on the same thing without testing for
    // emptiness first.
    EXPECT_TRUE(TarvCore::Utf::EncodeUtf8(points, utf8, IllFormed::Replace));
    EXPECT_EQ(utf8, "a\xEF\xBF\xBD") << std::hex << bad;
    std::u16string utf16;
    EXPECT_FALSE(TarvCore::Utf::EncodeUtf16(points, utf16, IllFormed::Refuse)) << std::hex << bad;
    EXPECT_TRUE(TarvCore::Utf::EncodeUtf16(points, utf16, IllFormed::Replace));
    EXPECT_EQ(utf16, (std::u16string{u'a', 0xFFFD})) << std::hex << bad;
    EXPECT_FALSE(TarvCore::Utf::IsScalarValue(bad));
  }
  // The last code point is still included, and so is U+FFFD itself, which the replacing calls must
  // be able to encode.
  EXPECT_TRUE(TarvCore::Utf::IsScalarValue(0x10FFFF));
  EXPECT_TRUE(TarvCore::Utf::IsScalarValue(0xFFFD));
}

TEST(Utf, WideTextWithALoneSurrogateIsRefusedOrReplaced) {
  // A lone surrogate unit is ill-formed both as UTF-16 and as UTF-32.
  const std::wstring wide{L'x', static_cast<wchar_t>(0xD800), L'y'};
  std::string utf8 = "kept";
  EXPECT_FALSE(TarvCore::Utf::Utf8FromWide(wide, utf8, IllFormed::Refuse));
  EXPECT_EQ(utf8, "kept");
  // The form that returns its text cannot report a refusal, so it replaces: the surrogate becomes
  // EF BF BD and the letters on both sides stay.
  EXPECT_EQ(TarvCore::Utf::Utf8FromWide(wide), "x\xEF\xBF\xBDy");
}

TEST(Utf, AppendingWideTextKeepsWhatWasThereInBothForms) {
  for (const Forms& c : kWellFormed) {
    std::string standard = "<";
    EXPECT_TRUE(TarvCore::Utf::AppendUtf8FromWide(Wide(c), standard, IllFormed::Refuse)) << c.name;
    EXPECT_EQ(standard, "<" + c.utf8) << c.name;
    // The engine's form differs only beyond the basic plane, where each half of the pair
    // is a sequence of its own, and reads back as the same text.
    std::string engine = "<";
    EXPECT_TRUE(TarvCore::Utf::AppendUtf8FromWide(Wide(c), engine, IllFormed::Refuse, Utf8Form::EnginePairs)) << c.name;
    bool beyond = false;
    for (char32_t point : c.points) beyond = beyond || point >= 0x10000;
    EXPECT_EQ(engine == standard, !beyond) << c.name;
    // Drops the "<" put there before appending, so that only the converted text is read back.
    EXPECT_EQ(TarvCore::Utf::WideFromUtf8(engine.substr(1), Utf8Form::EnginePairs), Wide(c)) << c.name;
  }
  std::string pairs;
  // U+1D11E splits into D834 and DD1E, each written as three bytes: six in all, against the four
  // of the standard form F0 9D 84 9E.
  EXPECT_TRUE(TarvCore::Utf::AppendUtf8FromWide(Wide(kWellFormed[8]), pairs, IllFormed::Refuse, Utf8Form::EnginePairs));
  EXPECT_EQ(pairs, "Pumpe-\xED\xA0\xB4\xED\xB4\x9E");

  // Ill-formed input after ASCII: refused without a trace, or replaced.
  const std::wstring wide{L'a', L'b', static_cast<wchar_t>(0xDC00), L'c'};
  // The engine form tolerates surrogates only in pairs, so a lone low one is treated alike in both
  // forms. The refusal leaves "kept" as it was, and the replacing call then appends to it.
  for (Utf8Form form : {Utf8Form::Standard, Utf8Form::EnginePairs}) {
    std::string out = "kept";
    EXPECT_FALSE(TarvCore::Utf::AppendUtf8FromWide(wide, out, IllFormed::Refuse, form));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(TarvCore::Utf::AppendUtf8FromWide(wide, out, IllFormed::Replace, form));
    EXPECT_EQ(out,
              "keptab\xEF\xBF\xBD"
              "c");
  }
}

}  // namespace
