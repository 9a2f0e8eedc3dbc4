/*
 * Refills the buffer from the wrapped file in blocks and reports the end once the file ends or
 * more than the limit was read.
 */
#include "ZOLVizQex/BoundedFileBuffer.h"

#include <algorithm>

namespace VizBridgeZolQex::detail {

BoundedFileBuffer::int_type BoundedFileBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (Exceeded()) return traits_type::eof();
  // The extra byte tells a file of exactly the limit from a longer one: with limit 10, reading 11
  // bytes makes Exceeded true.
  const std::uintmax_t left = m_limit - m_read + 1;
  const auto wanted = static_cast<std::streamsize>(std::min<std::uintmax_t>(sizeof m_buffer, left));
  const std::streamsize got = m_file.sgetn(m_buffer, wanted);
  if (got <= 0) return traits_type::eof();
  m_read += static_cast<std::uintmax_t>(got);
  setg(m_buffer, m_buffer, m_buffer + got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace VizBridgeZolQex::detail
