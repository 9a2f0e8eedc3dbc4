// The commands that quote a script's text in a message or compare it with a name narrow it to
// one byte per UTF-16 unit, so that a character beyond the basic plane gives the same two bytes
// on every target: U+1F601 is D83D DE01 (bytes 3D 01), U+1F600 is D83D DE00 (bytes 3D 00).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TarvCore/SessionMgr.h"
#include "TarvQex/QEXPluginOptions.h"
#include "support/QexCommandCall.h"
#include "support/ScopedSession.h"
#include "support/TempDir.h"

namespace {

using namespace support;

struct NarrowedMessages : CommandTest {
  ScopedSession session;

  void LoadExample() { Call("QEX", "LoadPS", {Text(ExampleFile("pump.qexps"))}); }
};

TEST_F(NarrowedMessages, ACharacterBeyondTheBasicPlaneGivesTheBytesOfItsSurrogatePair) {
  const auto saveMode = [] { return Tarv::Qex::QEXPluginOptions::Instance()->GetExportSaveMode().GetSTL(); };
  const auto savedMode = saveMode();
  const struct {
    const char* what;
    std::function<void()> call;
    std::string thrown;
  } rows[] = {
      {"LoadPS, a name without a loader", [this] { Call("QEX", "LoadPS", {Text(L"a\U0001F601b")}); },
       Expected(Failure::Runtime,
                "Loader for QEX and a=\x01"
                "b not registered")},
      {"SaveReferenceAsPart, the library's text with the path",
       [this] {
         LoadExample();
         TarvCore::SessionMgr::Instance().SetDefaultInputDirectory(L"no-such-folder");
         Call("QEX", "SaveReferenceAsPart", {Number(10), Text(L"a\U0001F601b.qexps")});
       },
       Expected(Failure::Runtime,
                "Error: \"save of reference\" has failed :\nCannot write no-such-folder/a=\x01"
                "b.qexps (the folder is missing or not writable).")},
      {"HighlightPMI, an unknown mechanical ID",
       [this] {
         LoadExample();
         Call("QEX", "HighlightPMI", {Text(L"DIM-\U0001F601")});
       },
       Expected(Failure::Runtime, "Could not find PMI with ID \"DIM-=\x01\"\n")},
      // "Text" and then 3D 00: the name compared is "Text=", which no entry has.
      {"SetSaveMode, a known name and a character beyond the basic plane",
       [this] { Call("QEX.Policy.Export.STL", "SetSaveMode", {Text(L"Text\U0001F600")}); },
       Expected(Failure::Plain, "Invalid STL save mode, expected values : \nUnknown\nText\nBinaryLE\n(empty)")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(Thrown([&] { row.call(); }), row.thrown);
  }
  EXPECT_EQ(saveMode(), savedMode) << "a refused name changes nothing";
}

}  // namespace
