/*
 * Exercises independent pieces: the shared Settings and PluginManager objects, the UTF-8
 * conversion, the VizTransf arithmetic and the test suite's own ProductStructureBuilder. Settings
 * and PluginManager are reached through static accessors and keep their state between calls, so
 * their tests run on a fixture with a ScopedPlatformState member. Both expect a blank start:
 * cleared flags and an empty plug-in list. The other tests use local objects and need no fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "TarvCore/PluginManager.h"
#include "TarvCore/Settings.h"
#include "TarvCore/WideText.h"
#include "ZOLVizCore/VizTransf.h"
#include "ZOLVizQex/VizPSEntry.h"
#include "support/ProductStructureBuilder.h"
#include "support/ScopedPlatformState.h"

namespace {

class CoreServicesTest : public testing::Test {
 protected:
  support::ScopedPlatformState state;
};

TEST_F(CoreServicesTest, SettingsHoldFourFlagsAndReset) {
  TarvCore::Settings* settings = TarvCore::Settings::Current();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings, TarvCore::Settings::Current());
  EXPECT_FALSE(settings->graphicalMode || settings->dynamicLoad || settings->tessellatedText || settings->openAsQEX);
  settings->openAsQEX = true;
  settings->tessellatedText = true;
  EXPECT_TRUE(TarvCore::Settings::Current()->openAsQEX);
  settings->Reset();
  EXPECT_FALSE(settings->openAsQEX || settings->tessellatedText);
}

// A plug-in whose description fails. The list must still return it, and the exception surfaces
// only when a caller asks for GetInfo.
class ThrowingFactory : public TarvCore::APluginFactory {
 public:
  TarvCore::PluginInfo GetInfo() const override { throw std::runtime_error("broken plug-in"); }
};

TEST_F(CoreServicesTest, PluginManagerListsPluginsInOrderWithNullsAndFactoriesThatThrow) {
  TarvCore::PluginManager& manager = TarvCore::PluginManager::Instance();
  EXPECT_TRUE(manager.GetPlugins().empty());
  TarvCore::APluginFactory* orlo =
      manager.AddPlugin(std::make_unique<TarvCore::PluginFactory>(TarvCore::PluginInfo("Modeler", true, "ORLO 2")));
  // A null entry keeps its place, so code that walks the list has to test for null before use.
  manager.AddPlugin(nullptr);
  manager.AddPlugin(std::make_unique<ThrowingFactory>());
  const std::vector<TarvCore::APluginFactory*> plugins = manager.GetPlugins();
  ASSERT_EQ(plugins.size(), 3u);
  EXPECT_EQ(plugins[0], orlo);
  EXPECT_EQ(plugins[1], nullptr);
  EXPECT_TRUE(plugins[0]->GetInfo().IsComponent());
  EXPECT_EQ(plugins[0]->GetInfo().GetComponentName(), "ORLO 2");
  EXPECT_THROW(plugins[2]->GetInfo(), std::runtime_error);
  EXPECT_TRUE(manager.RemovePlugin(orlo));
  // The pointer is no longer in the list, so a second removal reports false. The null and the
  // throwing entry remain: 3 - 1 = 2.
  EXPECT_FALSE(manager.RemovePlugin(orlo));
  EXPECT_EQ(manager.GetPlugins().size(), 2u);
}

TEST(WideText, RoundTripsTextOutsideTheBasicPlane) {
  // The four characters take 1, 2, 3 and 4 bytes in UTF-8, ten in all. The last one is a surrogate
  // pair where wchar_t has 16 bits.
  const std::wstring text = L"a\u00e9\u20ac\U0001F600";
  const std::string utf8 = TarvCore::ToUtf8(text);
  EXPECT_EQ(utf8, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
  std::wstring back;
  ASSERT_TRUE(TarvCore::FromUtf8(utf8, back));
  EXPECT_EQ(back, text);
  // In turn: a lead byte with nothing after it, one followed by a non-continuation byte, an
  // overlong form, an encoded surrogate, and a byte UTF-8 never uses.
  for (const char* bad : {"\xC3", "\xC3\x28", "\xE0\x80\x80", "\xED\xA0\x80", "\xFF"})
    EXPECT_FALSE(TarvCore::FromUtf8(bad, back)) << bad;
  EXPECT_EQ(back, text);  // untouched by the failures
}

TEST(VizTransf, CompositionAndInverse) {
  ZOLVizCore::VizTransf child;
  const double quarter[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  child.SetAffine(quarter);
  child.SetTranslation(1, 0, 0);
  ZOLVizCore::VizTransf parent;
  parent.SetTranslation(0, 10, 0);
  // Then applies child first and parent second. Points are row vectors; with the matrix
  // transposed, y would come out as 9 instead of 11.
  const ZOLVizCore::VizTransf world = child.Then(parent);
  const double p[3] = {1, 0, 0};
  double out[3];
  world.TransformPoint(p, out);  // (1,0,0) * A = (0,1,0); + (1,0,0); + (0,10,0)
  EXPECT_DOUBLE_EQ(out[0], 1.0);
  EXPECT_DOUBLE_EQ(out[1], 11.0);
  ZOLVizCore::VizTransf inverse;
  ASSERT_TRUE(world.Inverse(inverse));
  double back[3];
  inverse.TransformPoint(out, back);
  EXPECT_NEAR(back[0], 1.0, 1e-12);
  EXPECT_NEAR(back[1], 0.0, 1e-12);
  ZOLVizCore::VizTransf flat;
  const double singular[3][3] = {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}};
  flat.SetAffine(singular);
  EXPECT_FALSE(flat.Inverse(inverse));
}

TEST(ProductStructureBuilder, BuildsTheAwkwardCasesInAFewLines) {
  // 2147483649 does not fit a signed 32-bit integer, so an ID narrowed on its way would show.
  constexpr std::uint64_t kAbove31 = (std::uint64_t{1} << 31) + 1;
  support::ProductStructureBuilder b;
  // Child moves the builder down to the new entry and Up moves back to its parent. NullChild adds
  // a slot without moving, so C becomes the third child of A.
  b.Root(L"A")
      .Id(kAbove31)
      .Color(1, 2, 3)
      .Alpha(128)
      .Child(L"B")
      .Id(kAbove31)
      .Viz(3)
      .Up()
      .NullChild()
      .Child(L"C")
      .Viz(4)
      .Up();
  b.VizContainer(4, 3);  // two containers, one reference ID
  auto ps = b.Build();
  const VizBridgeZolQex::VizPSEntry* a = ps->GetChildren()[0];
  EXPECT_EQ(a->GetColor(), (ZOLVizCore::RGBAColor{1, 2, 3, 128}));
  ASSERT_EQ(a->GetNumberOfChildren(), 3);
  EXPECT_EQ(a->GetChildren()[1], nullptr);
  EXPECT_EQ(a->GetChildren()[0]->GetID(), a->GetID());
  EXPECT_EQ(a->GetChildren()[0]->GetParent(), a);
  EXPECT_EQ(ps->GetAllVizContainers().at(3)->GetRefID(), ps->GetAllVizContainers().at(4)->GetRefID());
  EXPECT_THROW(support::ProductStructureBuilder().Child(L"orphan"), std::logic_error);
}

}  // namespace
