#pragma once
/// One positional form of a command: the ordered script names of its arguments. A list is
/// filled and handed over once per command construction, so its first few names live in the
/// list itself and only a longer list takes memory from the heap.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "PlatformExport.h"

class TARV_PLATFORM_API ArgumentList {
 public:
  ArgumentList();
  ~ArgumentList();
  ArgumentList(const ArgumentList&);
  /// `other` is left empty.
  ArgumentList(ArgumentList&& other) noexcept;
  ArgumentList& operator=(const ArgumentList&);
  ArgumentList& operator=(ArgumentList&& other) noexcept;

  /// Makes room for `count` names in all.
  void Reserve(std::size_t count);
  void AddArgument(const std::string& name);
  void AddArgument(std::string&& name);

  std::size_t GetCount() const { return count_; }
  /// Name `index`, which must be below GetCount().
  const std::string& GetArgument(std::size_t index) const;
  /// The names in order (a copy).
  std::vector<std::string> GetArguments() const;
  /// Hands the names over; the list is empty afterwards.
  std::vector<std::string> TakeArguments();
  /// Moves name `index` out, leaving an empty name in its place.
  std::string TakeArgument(std::size_t index);
  void Clear();

 private:
  std::string& At(std::size_t index);

  // Most forms name at most four arguments.
  static constexpr std::size_t kInline = 4;
  std::array<std::string, kInline> first_;
  std::vector<std::string> rest_;
  std::size_t count_ = 0;
};
