// The VizInstance type: its dump item by item and its read-only property "refid".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZOLCommandsInfra/StandardTypes.h"
#include "support/DumpItems.h"
#include "support/ProductStructureBuilder.h"
#include "types/VizInstanceType.h"

namespace {

using support::DumpItems;
using Tarv::Qex::VizInstanceHolder;
using Tarv::Qex::VizInstanceType;

/// "Engine" with the instance "Body" (a part with both a part container, reference ID 30, and
/// a visualization container, reference ID 20) below "Top" (visualization container only), and
/// "Loose" without containers.
class VizInstanceDump : public testing::Test {
 protected:
  // Up() goes back to the parent, so "Body" and "Other" are both children of "Top", and the second
  // Up() in a row leaves "Top" before the next root. Viz and PartData take the keys of the
  // containers made at the end: key 2 leads to reference ID 10, key 3 to 20 and key 4 to 30.
  VizInstanceDump() {
    builder_.ProductName(L"Engine")
        .Root(L"Top")
        .Reference(L"TopRef")
        .Viz(2)
        .Child(L"Body")
        .Reference(L"BodyRef")
        .Part()
        .Viz(3)
        .PartData(4)
        .Up()
        .Child(L"Other")
        .Up()
        .Up()
        .Root(L"Loose")
        .Reference(L"LooseRef")
        .Suppressed()
        .Hidden();
    builder_.VizContainer(2, 10);
    builder_.VizContainer(3, 20);
    builder_.PartContainer(4, 30);
  }

  // The entry is looked up by name, while the path is stored just as given and not derived from
  // the tree. Tests can therefore pass an empty path or one with an empty step.
  VizInstanceHolder Holder(const std::wstring& name, std::vector<std::wstring> path, bool withStructure = true) {
    VizInstanceHolder holder(builder_.Entry(name), withStructure ? &builder_.Get() : nullptr);
    holder.path = std::move(path);
    return holder;
  }

  static DumpData Dump(const VizInstanceHolder& holder) { return VizInstanceType::GetInstance().GetDumpData(holder); }

  // The value starts at 0, which no case here expects, so a failed read is not mistaken for the -1
  // of a missing container.
  static int Refid(const VizInstanceHolder& holder) {
    const auto property = VizInstanceType::GetInstance().GetStrongTypeProperty("refid", &holder);
    EXPECT_TRUE(property.IsValid());
    std::shared_ptr<WeakValue> out;
    property.GetWeakValue(&holder, out);
    int value = 0;
    EXPECT_TRUE(out && ZOLCommandsNamespace::IntType::Extract(*out, value));
    return value;
  }

  support::ProductStructureBuilder builder_;
};

TEST_F(VizInstanceDump, ADefaultHolderDumpsAsNull) {
  support::ExpectItems(Dump(VizInstanceHolder()), {{"Instance", L"NULL"}, {"Product", L"NULL"}});
  // Setting only the structure shows that the product name does not depend on an instance being
  // present.
  VizInstanceHolder structureOnly;
  structureOnly.productStructure = &builder_.Get();
  support::ExpectItems(Dump(structureOnly), {{"Instance", L"NULL"}, {"Product", L"Engine"}});
  auto value = VizInstanceType::CreateWeakValue(VizInstanceHolder());
  EXPECT_EQ(VizInstanceType::GetInstance().DumpUsingWeakValue(value), L"VizInstance {Instance = NULL, Product = NULL}");
}

TEST_F(VizInstanceDump, AnInstanceDumpsItsItemsItsIdAndItsProduct) {
  // The fourth component is 0, and the dump reports HasAlpha as false and has no Alpha item.
  builder_.Entry(L"Top")->SetColor({255, 0, 10, 0});
  support::ExpectItems(Dump(Holder(L"Top", {L"Top"})), {{"Name", L"Top"},
                                                        {"ReferenceID", 10},
                                                        {"ReferenceName", L"TopRef"},
                                                        {"IsPart", false},
                                                        {"NumberOfChildren", 2},
                                                        {"Hidden", false},
                                                        {"Suppressed", false},
                                                        {"HasColor", true},
                                                        {"Color", L"R= 255 , G = 0, B = 10"},
                                                        {"HasAlpha", false},
                                                        {"ID", L"Top"},
                                                        {"Product", L"Engine"}});
}

TEST_F(VizInstanceDump, WithoutProductStructureTheProductIsNull) {
  // Alpha is set without a colour, so HasColor stays false with no Color item, while HasAlpha is
  // true and Alpha follows as text.
  builder_.Entry(L"Loose")->SetAlpha(128);
  // "Loose" names no container, which gives ReferenceID -1, and its empty path gives an empty ID.
  support::ExpectItems(Dump(Holder(L"Loose", {}, false)), {{"Name", L"Loose"},
                                                           {"ReferenceID", -1},
                                                           {"ReferenceName", L"LooseRef"},
                                                           {"IsPart", false},
                                                           {"NumberOfChildren", 0},
                                                           {"Hidden", true},
                                                           {"Suppressed", true},
                                                           {"HasColor", false},
                                                           {"HasAlpha", true},
                                                           {"Alpha", L"128"},
                                                           {"ID", L""},
                                                           {"Product", L"NULL"}});
}

TEST_F(VizInstanceDump, ThePartContainerWinsOverTheVisualizationContainer) {
  const struct {
    const wchar_t* name;
    std::vector<std::wstring> path;
    int refid;
    const wchar_t* id;
  } cases[] = {
      {L"Body", {L"Top", L"Body"}, 30, L"Top|ZOLSlash|Body"},
      {L"Top", {L"Top"}, 10, L"Top"},
      {L"Other", {L"Top", L"", L"Other"}, -1, L"Top|ZOLSlash||ZOLSlash|Other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.refid);
    const auto holder = Holder(c.name, c.path);
    EXPECT_EQ(Refid(holder), c.refid);
    const auto items = support::ItemsOf(Dump(holder));
    // None of these entries has a colour or an alpha, so the list has a fixed length. That puts
    // ReferenceID at index 1 and ID at index 9, next to last before Product.
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[1], (std::pair<std::string, DumpData::Value>{"ReferenceID", c.refid}));
    EXPECT_EQ(items[9], (std::pair<std::string, DumpData::Value>{"ID", std::wstring(c.id)}));
  }
  // A holder without an instance also reads as -1 and does not fail.
  EXPECT_EQ(Refid(VizInstanceHolder()), -1);
}

TEST_F(VizInstanceDump, AssigningRefidTakesAnIntegerAndIgnoresIt) {
  auto holder = Holder(L"Body", {L"Top", L"Body"});
  const auto property = VizInstanceType::GetInstance().GetStrongTypeProperty("refid", &holder);
  // Success here means only that the type was right. The next line still reads 30, the ID of the
  // part container.
  EXPECT_TRUE(property.SetFromWeakValue(&holder, ZOLCommandsNamespace::CreateWeakValue(5)));
  EXPECT_EQ(Refid(holder), 30);
  EXPECT_FALSE(property.SetFromWeakValue(&holder, ZOLCommandsNamespace::CreateWeakValue(std::wstring(L"5"))));
  // A null value is refused like a value of the wrong type.
  EXPECT_FALSE(property.SetFromWeakValue(&holder, nullptr));
  // Neither the accepted nor the refused assignments may change the holder's path.
  EXPECT_EQ(holder.path, (std::vector<std::wstring>{L"Top", L"Body"}));
  EXPECT_EQ(property.GetTypeName(), "Int");

  std::vector<std::string> names;
  std::vector<std::wstring> descriptions;
  VizInstanceType::GetInstance().GetPropertyNamesAndDescription(nullptr, names, descriptions);
  EXPECT_EQ(names, std::vector<std::string>{"refid"});
  EXPECT_EQ(descriptions, std::vector<std::wstring>{L"qex reference id"});
}

}  // namespace
