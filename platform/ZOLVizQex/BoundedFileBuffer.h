#pragma once
// Internal: the bytes of an open file as a stream buffer, at most a limit and one byte more of
// them, so that a file that grows while it is read, or a name that stands for something endless,
// cannot make a reading endless.
#include <cstdint>
#include <streambuf>

namespace VizBridgeZolQex::detail {

class BoundedFileBuffer : public std::streambuf {
 public:
  /// Reads from `file`, which must outlive the buffer.
  BoundedFileBuffer(std::streambuf& file, std::uintmax_t limit) : m_file(file), m_limit(limit) {}
  BoundedFileBuffer(const BoundedFileBuffer&) = delete;
  BoundedFileBuffer& operator=(const BoundedFileBuffer&) = delete;

  /// Whether the file held more than the limit: the stream ended there.
  bool Exceeded() const { return m_read > m_limit; }

 protected:
  int_type underflow() override;

 private:
  std::streambuf& m_file;
  std::uintmax_t m_limit;
  std::uintmax_t m_read = 0;
  char m_buffer[65536];
};

}  // namespace VizBridgeZolQex::detail
