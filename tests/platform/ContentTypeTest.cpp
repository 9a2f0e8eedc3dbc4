/*
 * Checks the numbers, texts and validity of the ContentType kinds with one parameterized test, the
 * refusal of other numbers at construction, and the listing that DumpValues sends to the shared
 * TarvCore::dbg stream. The KindCase rows and the expected dump spell out the same nine kinds, so
 * a new kind has to be entered in both. The dump test borrows the global stream and hands it back
 * within its body.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "TarvCore/ContentType.h"
#include "TarvCore/Debug.h"

namespace {

using TarvCore::ContentType;

struct KindCase {
  ContentType::Kind kind;
  const char* text;
  bool valid;
};

class ContentTypeKinds : public testing::TestWithParam<KindCase> {};

TEST_P(ContentTypeKinds, TextFormAndValidity) {
  const ContentType type(GetParam().kind);
  EXPECT_EQ(type.ToString(), GetParam().text);
  // Widens the text char by char, which holds because the kind names are plain ASCII.
  EXPECT_EQ(type.ToWString(),
            std::wstring(GetParam().text, GetParam().text + std::char_traits<char>::length(GetParam().text)));
  EXPECT_EQ(type.IsValid(), GetParam().valid);
  EXPECT_EQ(type.GetValue(), static_cast<std::uint32_t>(GetParam().kind));
}

INSTANTIATE_TEST_SUITE_P(
    AllKinds, ContentTypeKinds,
    testing::Values(KindCase{ContentType::UNDEFINED, "UNDEFINED", false}, KindCase{ContentType::QEX, "QEX", true},
                    KindCase{ContentType::DWK, "DWK", true}, KindCase{ContentType::ANYDWK, "ANYDWK", true},
                    KindCase{ContentType::ORLO, "ORLO", true}, KindCase{ContentType::ANYORLO, "ANYORLO", true},
                    KindCase{ContentType::CLOUD, "CLOUD", true}, KindCase{ContentType::POLY, "POLY", true},
                    KindCase{ContentType::PVH, "PVH", true}));

TEST(ContentType, RefusesValuesOutsideTheTable) {
  // 6, 7 and 9 fall into gaps of the table (0 to 5, 8, 16, 32), and 64 lies past its end.
  for (std::uint32_t value : {6u, 7u, 9u, 64u, 0xFFFFFFFFu}) {
    try {
      ContentType type(static_cast<ContentType::Kind>(value));
      ADD_FAILURE() << "accepted " << value;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "Invalid ContentType value");
    }
  }
}

TEST(ContentType, DumpValuesWritesNineLinesToTheDebugStream) {
  std::ostringstream captured;
  std::streambuf* previous = TarvCore::dbg.rdbuf(captured.rdbuf());
  ContentType(ContentType::QEX).DumpValues();
  // dbg outlives captured, so it must get its former buffer back before captured is destroyed.
  TarvCore::dbg.rdbuf(previous);
  EXPECT_EQ(captured.str(),
            "ContentType::UNDEFINED = 0\nContentType::QEX = 1\nContentType::DWK = 2\nContentType::ANYDWK = 3\n"
            "ContentType::ORLO = 4\nContentType::ANYORLO = 5\nContentType::CLOUD = 8\nContentType::POLY = 16\n"
            "ContentType::PVH = 32\n");
}

}  // namespace
