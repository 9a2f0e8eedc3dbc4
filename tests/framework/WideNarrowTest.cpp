// Narrowing without a code page: one byte per wide code unit, its low eight bits; widening: one
// wide character per byte. On Windows wchar_t is a UTF-16 unit, so a character outside the
// basic plane is a surrogate pair and gives two bytes; on Linux wchar_t holds a whole code
// point and the same character is one unit, hence one byte. The cases state both results.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "framework/WideNarrow.h"

namespace {

using Tarv::Qex::NarrowLowByte;
using Tarv::Qex::WidenBytes;

constexpr bool kUtf16 = sizeof(wchar_t) == 2;

std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

struct NarrowCase {
  const char* name;
  std::wstring text;
  std::string utf16;    // the result where wchar_t is a UTF-16 unit (Windows)
  std::string utf32;    // the result where wchar_t holds a code point (Linux)
  const char* message;  // what a standard exception built from the result shows, on this platform
};

const char* OnThisPlatform(const char* utf16, const char* utf32) { return kUtf16 ? utf16 : utf32; }

TEST(NarrowLowByte, KeepsTheLowByteOfEachUnit) {
  const NarrowCase cases[] = {
      {"ASCII passes unchanged", L"Loader for QEX and a.prt not registered", "Loader for QEX and a.prt not registered",
       "Loader for QEX and a.prt not registered", "Loader for QEX and a.prt not registered"},
      {"above U+00FF only the low byte stays", L"\u0141\u00E9\u00FF!", Bytes({0x41, 0xE9, 0xFF, '!'}),
       Bytes({0x41, 0xE9, 0xFF, '!'}), "A\xE9\xFF!"},
      // U+1F642 is D83D DE42 in UTF-16.
      {"outside the basic plane", L"x\U0001F642y", "x=By", "xBy", OnThisPlatform("x=By", "xBy")},
      {"U+0100 gives a zero byte that ends the message", L"ab\u0100cd", Bytes({'a', 'b', 0, 'c', 'd'}),
       Bytes({'a', 'b', 0, 'c', 'd'}), "ab"},
      // U+10400 is D801 DC00 in UTF-16: the second half ends the message, one byte later than
      // the single unit 0x10400 does.
      {"outside the basic plane with a zero low byte", L"a\U00010400b", Bytes({'a', 0x01, 0, 'b'}),
       Bytes({'a', 0, 'b'}), OnThisPlatform("a\x01", "a")},
  };
  for (const NarrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string narrow = NarrowLowByte(c.text);
    EXPECT_EQ(narrow, kUtf16 ? c.utf16 : c.utf32);
    EXPECT_EQ(narrow.size(), c.text.size()) << "one byte per code unit";
    EXPECT_STREQ(std::runtime_error(narrow).what(), c.message);
  }
}

TEST(NarrowLowByte, TakesEachHalfOfASurrogatePairAsOneUnit) {
  if constexpr (kUtf16) {
    const std::wstring pair = L"\U0001F642";
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_EQ(static_cast<unsigned>(pair[0]), 0xD83Du);
    EXPECT_EQ(static_cast<unsigned>(pair[1]), 0xDE42u);
    EXPECT_EQ(NarrowLowByte(pair), "=B");
  } else {
    // Where a unit holds a code point, units above 0xFFFF exist and keep their low byte too.
    const std::wstring units = {static_cast<wchar_t>(0x1F642), static_cast<wchar_t>(0x10FF41)};
    EXPECT_EQ(NarrowLowByte(units), "BA");
  }
}

TEST(WidenBytes, MakesOneWideCharacterOfEachByte) {
  struct Case {
    const char* name;
    std::string bytes;
    std::wstring wide;
  };
  const Case cases[] = {
      {"ASCII", "Invalid STL save mode", L"Invalid STL save mode"},
      {"bytes above 0x7F keep their code", Bytes({'A', 0xE9, 0xFF}), L"A\u00E9\u00FF"},
      {"a UTF-8 sequence is not decoded", "\xC3\xA9", L"\u00C3\u00A9"},
      {"empty", "", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WidenBytes(c.bytes), c.wide);
  }
}

TEST(WidenBytes, NarrowingUndoesItForEveryByte) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all.push_back(static_cast<char>(byte));
  const std::wstring wide = WidenBytes(all);
  ASSERT_EQ(wide.size(), all.size());
  EXPECT_EQ(static_cast<unsigned>(wide[0x80]), 0x80u) << "no sign extension";
  EXPECT_EQ(NarrowLowByte(wide), all);
}

}  // namespace
