#include <unordered_set>

#include "ZOLVizQex/DocumentJson.h"

namespace VizBridgeZolQex::detail {

// ---------------------------------------------------------------------------------------------
// Faults

namespace {
constexpr std::size_t kKept = 120;  // characters kept at each end of a long text

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string ShortText(const std::string& text) {
  if (text.size() <= 3 * kKept) return text;
  std::size_t headEnd = kKept;
  while (headEnd > 0 && IsContinuation(text[headEnd])) --headEnd;
  std::size_t tailStart = text.size() - kKept;
  while (tailStart < text.size() && IsContinuation(text[tailStart])) ++tailStart;
  return text.substr(0, headEnd) + "...(" + std::to_string(tailStart - headEnd) + " characters left out)..." +
         text.substr(tailStart);
}

// ---------------------------------------------------------------------------------------------
// Parsing

namespace {

/// Follows the parser's events to refuse a member name that its object already has (the
/// parsed object would keep only the last), at the member's JSON pointer.
class DuplicateMemberCheck {
 public:
  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        m_frames.push_back({event == Json::parse_event_t::object_start, {}, 0, {}});
        break;
      case Json::parse_event_t::key: {
        Frame& top = m_frames.back();
        top.key = parsed.get<std::string>();
        if (!top.keys.insert(top.key).second)
          throw DocumentError(Pointer(), "duplicate member " + ShortText(Json(top.key).dump()));
        break;
      }
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        m_frames.pop_back();
        Completed();
        break;
      case Json::parse_event_t::value:
        Completed();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool object;
    std::string key;
    std::size_t index;
    std::unordered_set<std::string> keys;
  };

  // A value of the innermost array is complete: the next one has the next index.
  void Completed() {
    if (!m_frames.empty() && !m_frames.back().object) ++m_frames.back().index;
  }

  std::string Pointer() const {
    std::string pointer;
    for (const Frame& frame : m_frames)
      pointer += "/" + (frame.object ? PointerSegment(frame.key) : std::to_string(frame.index));
    return pointer;
  }

  std::vector<Frame> m_frames;
};

}  // namespace

Json ParseDocument(const std::string& text) {
  DuplicateMemberCheck check;
  return Json::parse(text, std::ref(check));
}

}  // namespace VizBridgeZolQex::detail
