/*
 * Thin wrappers over the codec: ToUtf8 replaces ill-formed input, whereas FromUtf8 refuses it.
 */
#include "TarvCore/WideText.h"

#include "TarvCore/Utf.h"

namespace TarvCore {

std::string ToUtf8(const std::wstring& text) { return Utf::Utf8FromWide(text); }

bool FromUtf8(const std::string& text, std::wstring& out) {
  return Utf::WideFromUtf8(text, out, Utf::IllFormed::Refuse);
}

}  // namespace TarvCore
