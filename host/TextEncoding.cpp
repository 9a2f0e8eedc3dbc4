#include "TextEncoding.h"

#include "TarvCore/Utf.h"

namespace qexhost {

std::string ToUtf8(std::wstring_view text) { return TarvCore::Utf::Utf8FromWide(text); }

std::wstring FromUtf8(std::string_view bytes) {
  return TarvCore::Utf::WideFromUtf8(bytes, TarvCore::Utf::Utf8Form::EnginePairs);
}

}  // namespace qexhost
