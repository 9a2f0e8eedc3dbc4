// Narrowing without a code page: one byte per UTF-16 code unit, its low eight bits; widening: one
// wide character per byte. On Windows wchar_t is a UTF-16 unit; on Linux it holds a whole code
// point, which narrowing splits into its surrogate pair first. Each case gives the same bytes on
// both.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "framework/WideNarrow.h"

namespace {

using Tarv::Qex::NarrowLowByte;
using Tarv::Qex::WidenBytes;

std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(NarrowLowByte, KeepsTheLowByteOfEachUtf16Unit) {
  const struct {
    const char* name;
    std::wstring text;
    std::string bytes;
    const char* message;  // what a standard exception built from the bytes shows
  } cases[] = {
      {"ASCII passes unchanged", L"Loader for QEX and a.prt not registered", "Loader for QEX and a.prt not registered",
       "Loader for QEX and a.prt not registered"},
      {"above U+00FF only the low byte stays", L"\u0141\u00E9\u00FF!", Bytes({0x41, 0xE9, 0xFF, '!'}), "A\xE9\xFF!"},
      // U+1F642 is D83D DE42 in UTF-16, U+1F601 is D83D DE01.
      {"beyond the basic plane: one byte per half", L"x\U0001F642y", "x=By", "x=By"},
      {"beyond the basic plane, a low half below 0x20", L"a\U0001F601b", Bytes({'a', 0x3D, 0x01, 'b'}),
       "a=\x01"
       "b"},
      {"U+0100 gives a zero byte that ends the message", L"ab\u0100cd", Bytes({'a', 'b', 0, 'c', 'd'}), "ab"},
      // U+10400 is D801 DC00: the second half ends the message.
      {"a zero low byte in the second half", L"a\U00010400b", Bytes({'a', 0x01, 0, 'b'}), "a\x01"},
      // U+10000 is D800 DC00, U+10FFFF is DBFF DFFF.
      {"the first character beyond the basic plane", L"<\U00010000>", Bytes({'<', 0, 0, '>'}), "<"},
      {"the last code point", L"<\U0010FFFF>", Bytes({'<', 0xFF, 0xFF, '>'}), "<\xFF\xFF>"},
      {"U+FFFF is one unit", L"<\uFFFF>", Bytes({'<', 0xFF, '>'}), "<\xFF>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string narrow = NarrowLowByte(c.text);
    EXPECT_EQ(narrow, c.bytes);
    EXPECT_STREQ(std::runtime_error(narrow).what(), c.message);
  }
}

TEST(NarrowLowByte, AUnitWithoutACharacterOfItsOwnStaysOneUnit) {
  // A lone surrogate is one UTF-16 unit on every target.
  EXPECT_EQ(NarrowLowByte(std::wstring{L'a', static_cast<wchar_t>(0xD83D), L'b'}), "a=b");
  EXPECT_EQ(NarrowLowByte(std::wstring{static_cast<wchar_t>(0xDE42), L'b'}), "Bb");
  if constexpr (sizeof(wchar_t) > 2) {
    // Above U+10FFFF a value has no UTF-16 form: it keeps its low byte, as a unit would.
    EXPECT_EQ(NarrowLowByte(std::wstring{static_cast<wchar_t>(0x110041), static_cast<wchar_t>(-1)}), "A\xFF");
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
