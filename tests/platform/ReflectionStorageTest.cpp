// The reflection storage: texts copied once and kept, objects that live while any handle does
// and die newest first, requests beyond the first block, alignment, and construction failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/ReflectionStorage.h"

namespace {

/// Writes its number into `log` when destroyed; throws from the constructor when asked.
struct Probe {
  Probe(std::vector<int>& log, int number, bool fail = false) : log_(log), number_(number) {
    if (fail) throw std::runtime_error("probe refused");
  }
  ~Probe() { log_.push_back(number_); }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  std::vector<int>& log_;
  int number_;
};

template <std::size_t Size, std::size_t Alignment>
struct alignas(Alignment) Block {
  unsigned char bytes[Size];
};

TEST(ReflectionStorage, CopiesTextsSoThatTheSourceMayChangeOrDie) {
  auto storage = ReflectionStorage::Create();
  std::wstring wide = L"A description longer than any inline buffer of a string.";
  std::string narrow = "someLongPropertyName";
  const std::wstring_view wideCopy = storage->CopyText(wide);
  const std::string_view narrowCopy = storage->CopyText(narrow);
  const std::wstring expectedWide = wide;
  const std::string expectedNarrow = narrow;
  wide.assign(wide.size(), L'x');
  narrow.assign(narrow.size(), 'y');
  wide.clear();
  wide.shrink_to_fit();
  EXPECT_EQ(wideCopy, expectedWide);
  EXPECT_EQ(narrowCopy, expectedNarrow);
  EXPECT_NE(static_cast<const void*>(wideCopy.data()), static_cast<const void*>(wide.data()));
}

TEST(ReflectionStorage, AnEmptyTextTakesNoRoom) {
  auto storage = ReflectionStorage::Create();
  const std::size_t before = storage->GetUsedBytes();
  EXPECT_TRUE(storage->CopyText(std::wstring_view()).empty());
  EXPECT_TRUE(storage->CopyText(std::string_view()).empty());
  EXPECT_EQ(storage->GetUsedBytes(), before);
}

TEST(ReflectionStorage, ObjectsLiveWhileAnyHandleDoesAndDieNewestFirst) {
  std::vector<int> log;
  std::shared_ptr<Probe> kept;
  {
    auto storage = ReflectionStorage::Create();
    ReflectionStorage::MakeShared<Probe>(storage, log, 1);
    kept = ReflectionStorage::MakeShared<Probe>(storage, log, 2);
    ReflectionStorage::MakeShared<Probe>(storage, log, 3);
  }
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(kept->number_, 2);
  std::weak_ptr<Probe> watch = kept;
  kept.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
}

TEST(ReflectionStorage, AFailedConstructionLeavesNothingToDestroy) {
  std::vector<int> log;
  {
    auto storage = ReflectionStorage::Create();
    ReflectionStorage::MakeShared<Probe>(storage, log, 1);
    EXPECT_THROW(ReflectionStorage::MakeShared<Probe>(storage, log, 2, true), std::runtime_error);
    ReflectionStorage::MakeShared<Probe>(storage, log, 3);
  }
  EXPECT_EQ(log, (std::vector<int>{3, 1}));
}

TEST(ReflectionStorage, RequestsOfEverySizeAreAlignedAndKeepTheirContents) {
  auto storage = ReflectionStorage::Create();
  // Small and large objects of several alignments, texts between them, enough to need blocks
  // beyond the first, and one larger than any block.
  std::vector<std::shared_ptr<Block<3, 1>>> tiny;
  std::vector<std::shared_ptr<Block<40, 8>>> small;
  std::vector<std::shared_ptr<Block<100, 64>>> wide;
  std::vector<std::wstring_view> texts;
  for (int i = 0; i < 40; ++i) {
    tiny.push_back(ReflectionStorage::MakeShared<Block<3, 1>>(storage));
    small.push_back(ReflectionStorage::MakeShared<Block<40, 8>>(storage));
    wide.push_back(ReflectionStorage::MakeShared<Block<100, 64>>(storage));
    texts.push_back(
        storage->CopyText(std::wstring(static_cast<std::size_t>(i + 1), static_cast<wchar_t>(L'a' + i % 26))));
  }
  auto huge = ReflectionStorage::MakeShared<Block<5000, 16>>(storage);
  EXPECT_GE(storage->GetExtraBlockCount(), 2u);

  // Fill every object with its own byte, then check that no object or text overlaps another.
  for (std::size_t i = 0; i < tiny.size(); ++i) {
    for (auto& b : tiny[i]->bytes) b = static_cast<unsigned char>(i);
    for (auto& b : small[i]->bytes) b = static_cast<unsigned char>(i + 64);
    for (auto& b : wide[i]->bytes) b = static_cast<unsigned char>(i + 128);
  }
  for (auto& b : huge->bytes) b = 0xEE;
  for (std::size_t i = 0; i < tiny.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small[i].get()) % 8, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(wide[i].get()) % 64, 0u);
    for (auto b : tiny[i]->bytes) ASSERT_EQ(b, static_cast<unsigned char>(i));
    for (auto b : small[i]->bytes) ASSERT_EQ(b, static_cast<unsigned char>(i + 64));
    for (auto b : wide[i]->bytes) ASSERT_EQ(b, static_cast<unsigned char>(i + 128));
    EXPECT_EQ(texts[i], std::wstring(i + 1, static_cast<wchar_t>(L'a' + i % 26)));
  }
  for (auto b : huge->bytes) ASSERT_EQ(b, 0xEE);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(huge.get()) % 16, 0u);
}

}  // namespace
