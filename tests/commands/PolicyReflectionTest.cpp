// What the policy and option commands declare: script name, description, properties in
// registration order (with their texts, types, directions and requirements) and their one
// argument list, as each module keeps them after registration (the table is ReflectionRows.h's
// PolicyCommandRows, which the reflection coverage holds to the tree).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReflectionRows.h"
#include "commands/policy/PolicyCommands.h"
#include "module/CommandFactories.h"
#include "support/ExpectedReflection.h"
#include "support/QexCommandCall.h"

namespace {

using namespace support;

// One property in short form. Its direction is not stored: Expected() derives it from the name.
// The pointers are not owned, so they must refer to text that outlives the row, as the string
// literals used here do.
struct Prop {
  const char* name;
  const char* type;
  const wchar_t* description;
  // True becomes Optional and false Required. Results are given as false too, so they are expected
  // as Required.
  bool optional;
  // The default lets a row end after the optional flag. Just two properties give a detailed text:
  // "on" of SetGraphicalMode and "numProcs" of SetProcessors.
  const wchar_t* detailed = L"";
};

// One command as its module should hold it. The fields are filled by position, so a new one
// belongs at the end or needs every row changed.
struct CommandRow {
  const char* module;
  const char* scriptName;
  const wchar_t* description;
  std::vector<Prop> properties;  // registration order; "returnValue" is the only Out property
  // Property names that form the argument list. It is empty for commands that take nothing; the
  // result is never named in it.
  std::vector<std::string> arguments;
};

// Texts shared by families.
const wchar_t* const kUnitsArg = L"Units to be used, if not passed, it will set the default value.";
const wchar_t* const kVersionArg = L"Version to be used, if not passed, it will set the default value.";
const wchar_t* const kPathsGet = L"Gets alternate locations to search for missing product structure references.";
const wchar_t* const kPathsSet = L"Sets alternate locations to search for missing product structure references.";
const wchar_t* const kPathsArg = L"alternate locations to search for missing product structure references.";

// Builds the setter, getter and lister of one export format. The three texts have the same type,
// so swapping them compiles and shows only when the rows are compared. The version is optional: a
// setter called without it uses the first name of its table, "Unknown" for the formats checked
// further down.
std::vector<CommandRow> VersionRows(const char* module, const wchar_t* set, const wchar_t* get, const wchar_t* list) {
  return {
      {module,
       "SetExportVersion",
       set,
       {{"version", "WString", kVersionArg, true}, {"returnValue", "Bool", L"version has been set.", false}},
       {"version"}},
      {module, "GetExportVersion", get, {{"returnValue", "WString", L"export version currently set.", false}}, {}},
      {module,
       "ListExportVersions",
       list,
       {{"returnValue", "VectorOfWString", L"A list of the export versions.", false}},
       {}},
  };
}

// Builds a setter and a getter for the export units. SetModelerUnits has the same shape but is
// written out in AllRows(), because its getter describes the result as "modeler units currently
// set." and not as export units.
std::vector<CommandRow> UnitsRows(const char* module, const wchar_t* set, const wchar_t* get) {
  return {
      {module,
       "SetExportUnits",
       set,
       {{"units", "WString", kUnitsArg, true}, {"returnValue", "Bool", L"units have been set.", false}},
       {"units"}},
      {module, "GetExportUnits", get, {{"returnValue", "WString", L"export units currently set.", false}}, {}},
  };
}

// Only the module differs between the formats, so all texts come from the shared constants. The
// argument is optional, and leaving it out means an empty path list.
std::vector<CommandRow> PathRows(const char* module) {
  return {
      {module,
       "SetPaths",
       kPathsSet,
       {{"paths", "WString", kPathsArg, true}, {"returnValue", "Bool", L"paths have been set.", false}},
       {"paths"}},
      {module, "GetPaths", kPathsGet, {{"returnValue", "WString", L"current alternate search paths.", false}}, {}},
  };
}

// Builds one boolean option of the VorelV5 module. The flag is required, unlike the optional
// units, version and paths, so these setters have no default to fall back on. flagText describes
// the argument; the result texts are the same for each option.
std::vector<CommandRow> VorelV5Rows(const char* set, const char* get, const wchar_t* setText, const wchar_t* getText,
                                    const wchar_t* flagText) {
  // The module is fixed here, so another format with boolean options would need it as a parameter.
  const char* module = "QEX.Policy.Import.VorelV5";
  return {
      {module,
       set,
       setText,
       {{"setflag", "Bool", flagText, false}, {"returnValue", "Bool", L"Current Mode.", false}},
       {"setflag"}},
      {module, get, getText, {{"returnValue", "Bool", L"On or Off.", false}}, {}},
  };
}

// Commands with texts of their own are written out, and the regular families are appended by the
// helpers. That makes 20 written rows, 12 for versions, 6 for units, 6 for flags and 16 for paths,
// 60 in all.
std::vector<CommandRow> AllRows() {
  // In each row the properties stand in registration order, so moving "returnValue" within a list
  // changes what is expected. Most commands register it last.
  std::vector<CommandRow> rows = {
      {"QEX",
       "GetBREPStatistics",
       L"Returns BREP Data information such as the number of bodies, faces, edges, and vertices that was imported in "
       L"the Product Structure.",
       {{"refid", "Int",
         L"The Reference ID; if not specified, returns information for all References in the Product Structure.", true},
        {"returnValue", "VectorOfInt",
         L"A list containing the number of bodies, faces, edges, and vertices of the specified Reference or Product "
         L"Structure.",
         false}},
       {"refid"}},
      {"QEX",
       "GetFlattenAssemblies",
       L"Gets the FlattenAssemblies Flag's current state.",
       {{"returnValue", "Bool", L"The state of flattening of assemblies.", false}},
       {}},
      {"QEX",
       "GetModeler",
       L"Returns the 3D Solid Modeler used for BREP and semantic PMI (e.g. ORLO, DWK).",
       {{"returnValue", "WString", L"3D Solid Modeler Name.", false}},
       {}},
      {"QEX",
       "IsBREPLoaded",
       L"Determines whether BREP has been imported in the Product Structure.",
       {{"returnValue", "Bool", L"True or false.", false}},
       {}},
      {"QEX",
       "SetDynamicLoad",
       L"Turns dynamic loading (Render while load completes) on or off.",
       {{"on", "Bool", L"True to turn dynamic loading on, false to turn dynamic loading off.", false},
        {"returnValue", "Bool", L"The state of dynamic loading.", false}},
       {"on"}},
      {"QEX",
       "SetFlattenAssemblies",
       L"Sets the FlattenAssemblies.",
       {{"on", "Bool", L"True to turn flattening of assemblies on, false to turn flattening of assemblies off.", false},
        {"returnValue", "Bool", L"The state of flattening of assemblies.", false}},
       {"on"}},
      {"QEX",
       "SetGraphicalMode",
       L"Switches QEX to only import graphical data (VisuData). In this mode there is no BREP imported.",
       {{"on", "Bool", L"Enables graphical mode.", false,
         L"If a Part Reference is imported in graphical mode, it will always produce an QEX document."},
        {"returnValue", "Bool", L"Current Mode.", false}},
       {"on"}},
      {"QEX",
       "GetGraphicalMode",
       L"Returns true if graphical mode is on.",
       {{"returnValue", "Bool", L"State of graphical mode.", false}},
       {}},
      {"QEX",
       "SetOpenAsQEX",
       L"Sets the QEX preference option 'OpenAsQEX' from command line.",
       {{"setflag", "Bool", L"true: To always open as QEX, else false", false},
        {"returnValue", "WString", L"Success or failure.", false}},
       {"setflag"}},
      {"QEX",
       "GetOpenAsQEX",
       L"Gets the QEX preference option OpenAsQEX's current state.",
       {{"returnValue", "Bool", L"On or Off.", false}},
       {}},
      {"QEX",
       "SetProductStructureMode",
       L"Sets the QEX setting to open all models as Product Structure Document.",
       {{"setflag", "Bool", L"Mode state", false}, {"returnValue", "Bool", L"Current value.", false}},
       {"setflag"}},
      {"QEX",
       "GetProductStructureMode",
       L"Gets the QEX setting to open all models as Product Structure Documents.",
       {{"returnValue", "Bool", L"On or Off.", false}},
       {}},
      // These two register their result first.
      {"QEX",
       "SetProcessors",
       L"Sets the number of processors to use on import.",
       {{"returnValue", "WString", L"Success or Failure.", false},
        {"numProcs", "Int",
         L"The number of processors to use for Qexlink loading. Defaults to the number of processor cores available "
         L"on the machine.",
         false, L"Specify 1 for single processing; 0 to use all available processors."}},
       {"numProcs"}},
      {"QEX",
       "setUseTessellatedText",
       L"Sets a flag that determines if Text is tessellated by QEX (versus being rendered natively by the rendering "
       L"system).",
       {{"returnValue", "Bool", L"Previous Value", false},
        {"tessellatedText", "Bool",
         L"Flag that determines if Text is tessellated by QEX. Default is false. Set to true if QEX is required to "
         L"pre-tessellate text.",
         false}},
       {"tessellatedText"}},
      {"QEX.Policy",
       "ShowPolicy",
       L"Displays the current options set in the 3D Qexlink policy.",
       {{"returnValue", "WString", L"Policy contents.", false}},
       {}},
      {"QEX.Policy",
       "ResetPolicy",
       L"Resets all 3D Qexlink policy options.",
       {{"returnValue", "Bool", L"Success.", false}},
       {}},
      {"QEX.Policy.Export.STL",
       "SetSaveMode",
       L"Sets the desired save mode (text or binary) for the STL export operation.",
       {{"mode", "WString", L"Export mode : Text, BinaryLE.", true},
        {"returnValue", "Bool", L"Save mode have been set.", false}},
       {"mode"}},
      {"QEX.Policy.Export.STL",
       "GetSaveMode",
       L"Gets the save mode to be used to export to the STL Format.",
       {{"returnValue", "WString", L"export save mode currently set.", false}},
       {}},
      {"QEX.Policy.Modeler.Orlo",
       "SetModelerUnits",
       L"Sets the modeler units to be used to import ORLO Representations.",
       {{"units", "WString", kUnitsArg, true}, {"returnValue", "Bool", L"units have been set.", false}},
       {"units"}},
      {"QEX.Policy.Modeler.Orlo",
       "GetModelerUnits",
       L"Gets the units for the ORLO Representation in Memory.",
       {{"returnValue", "WString", L"modeler units currently set.", false}},
       {}},
  };
  // Copies a family's rows to the end. The insertion may move the whole vector to new memory, so
  // no reference to an earlier row may be held across a call.
  const auto append = [&rows](std::vector<CommandRow> more) { rows.insert(rows.end(), more.begin(), more.end()); };
  // The texts go in the order set, get, list. Each of these calls adds three rows.
  append(VersionRows("QEX.Policy.Export.XDWK", L"Sets the export version to be used for the XDWK Format.",
                     L"Gets the current export version to be used for the XDWK Format.",
                     L"Gets a list of available export versions for the XDWK Format."));
  append(VersionRows("QEX.Policy.Export.Orlo", L"Sets the export version of be used fot the ORLO Format.",
                     L"Gets the current export version to be used for the ORLO Format.",
                     L"Gets a list of available export versions for the ORLO Format."));
  append(VersionRows("QEX.Policy.Export.VorelV5", L"Sets the export version to be used for the VOREL V5 Format.",
                     L"Gets the current export version to be used for the VOREL V5 Format.",
                     L"Gets a list of available export versions for the VOREL V5 Format."));
  append(VersionRows("QEX.Policy.Export.Parasolid", L"Sets the export version to be used for the Parasolid Format.",
                     L"Gets the current export version to be used for the Parasolid Format.",
                     L"Gets a list of available export versions for the Parasolid Format."));
  // The Orlo export module appears in both families, so it has five commands: three for the
  // version and two for the units.
  append(UnitsRows("QEX.Policy.Export.Orlo", L"Sets the Length Units to be used to export as ORLO Format.",
                   L"Gets the Units to be used to export ORLO files."));
  append(UnitsRows("QEX.Policy.Export.Iges", L"Sets the Length Units to be used to export as IGES Format.",
                   L"Gets the Units to be used to export IGES files."));
  append(UnitsRows("QEX.Policy.Export.Step", L"Sets the Length Units to be used to export as STEP Format.",
                   L"Gets the Units to be used to export STEP files."));
  // These three calls share one module, so their rows differ by script name and text only. The
  // import tests hold the same three setters in kFlags, and a new option needs an entry in both
  // places.
  append(VorelV5Rows("SetInWork", "GetInWork", L"Sets whether VOREL V5 InWorkObject is processed or not.",
                     L"Gets whether VOREL V5 InWorkObject is processed or not.", L"whether to process or not"));
  append(VorelV5Rows("SetLongNames", "GetLongNames", L"Sets whether VOREL V5 produces long names or not.",
                     L"Gets whether VOREL V5 produces long names or not.", L"whether to produce long names or not"));
  append(VorelV5Rows("SetUnfolding", "GetUnfolding", L"Sets whether assembly instances are unfolded or not.",
                     L"Gets whether assembly instances are unfolded or not.", L"whether to unfold or not"));
  // The eight modules are listed by hand, while PathModules() in the import tests reads them from
  // the import list. A format added to that list is picked up there but needs its name added here.
  for (const char* module :
       {"QEX.Policy.Import.Creo", "QEX.Policy.Import.Inventor", "QEX.Policy.Import.NX", "QEX.Policy.Import.NXdirect",
        "QEX.Policy.Import.SolidEdge", "QEX.Policy.Import.SolidEdgeDirect", "QEX.Policy.Import.Karvex",
        "QEX.Policy.Import.KarvexDirect"})
    append(PathRows(module));
  return rows;
}

// The compact rows in the comparer's terms: "returnValue" is the only Out property.
support::ExpectedCommand Expected(const CommandRow& row) {
  std::vector<support::ExpectedProperty> properties;
  // The order of the row is kept, since registration order is part of what is expected.
  for (const Prop& prop : row.properties) {
    // The conversion to std::string makes this a comparison of characters; two plain pointers
    // would be compared by address. Direction rests on this name alone, so an output property with
    // any other name would be expected as In.
    const bool isResult = std::string(prop.name) == "returnValue";
    // For SetExportUnits, "units" becomes In and Optional, and "returnValue" becomes Out and
    // Required.
    properties.push_back({prop.name, prop.type, prop.description, isResult ? PropertyBase::Out : PropertyBase::In,
                          prop.optional ? PropertyBase::Optional : PropertyBase::Required, prop.detailed});
  }
  // ExpectedCommand takes the module last, whereas CommandRow has it first. The property list is
  // local and can be moved; the row is const, so its other fields are copied.
  return {row.scriptName, row.description, std::move(properties), row.arguments, row.module};
}

}  // namespace

// Defined outside the unnamed namespace to have external linkage, so that the reflection coverage
// can call it while the row types stay private to this source. The list is built anew on each call
// and belongs to the caller.
std::vector<support::ExpectedCommand> PolicyCommandRows() {
  std::vector<support::ExpectedCommand> expected;
  // The range-based loop keeps the temporary vector alive until it ends, so the reference to each
  // row stays valid.
  for (const CommandRow& row : AllRows()) expected.push_back(Expected(row));
  return expected;
}

namespace {

// The loop runs from the rows to the tree: a row without its command can fail here, but a command
// without a row goes unnoticed in this test.
TEST(PolicyReflection, EveryCommandDeclaresItsTextsPropertiesAndArgumentList) {
  // One tree serves all rows, so the commands are registered once and not sixty times.
  const auto root = CreateAndInitQexCommands();
  for (const support::ExpectedCommand& expected : PolicyCommandRows()) support::ExpectRegistered(*root, expected);
}

TEST(PolicyReflection, SettersDefaultTheirNameToTheTablesFirstEntry) {
  const auto root = CreateAndInitQexCommands();
  struct Row {
    const char* module;
    const char* command;
    const char* argument;
    const wchar_t* value;
  };
  // The length units start with "Millimeter" and the other tables with "Unknown". Paths have no
  // table, so their default is the empty text.
  const Row rows[] = {
      {"QEX.Policy.Export.STL", "SetSaveMode", "mode", L"Unknown"},
      {"QEX.Policy.Export.Orlo", "SetExportUnits", "units", L"Millimeter"},
      {"QEX.Policy.Export.Orlo", "SetExportVersion", "version", L"Unknown"},
      {"QEX.Policy.Export.Parasolid", "SetExportVersion", "version", L"Unknown"},
      {"QEX.Policy.Modeler.Orlo", "SetModelerUnits", "units", L"Millimeter"},
      {"QEX.Policy.Import.Creo", "SetPaths", "paths", L""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.command);
    // The command is prepared with an empty argument list and its property is then read, so the
    // value seen is the default that a script gets when it leaves the argument out.
    const auto command = CommandInvoker::Prepare(
        CommandInvoker::FindCommand(CommandInvoker::FindModule(*root, row.module), row.command), {});
    std::shared_ptr<WeakValue> value;
    // The property is looked up by its script name, and the value comes back through the last
    // parameter.
    command->GetReflectionInfo().GetProperties().GetPropertyValue(row.argument, value);
    EXPECT_EQ(AsText(value), row.value);
  }
}

// The name argument of each setter belongs to that setter: its thunks refuse every other setter,
// even one whose argument has the same script name and accessors.
TEST(PolicyReflection, NameArgumentThunksAcceptOnlyTheirOwnCommand) {
  using namespace Tarv::Qex;
  // The four commands form two pairs with the same argument name: "units" for Iges and the
  // modeler, "version" for Orlo and XDWK. A check of the name alone would therefore let each pass
  // for its partner.
  const auto iges = CreateCommand<SetExportUnitsIges>();
  const auto modeler = CreateCommand<SetModelerUnitsOrlo>();
  const auto orloVersion = CreateCommand<SetExportVersionOrlo>();
  const auto xdwkVersion = CreateCommand<SetExportVersionXDWK>();
  // Runs the call and returns the message of the InvalidArgument failure expected from it, so that
  // each case below compares text only.
  const auto refusal = [](const std::function<void()>& call) { return MessageOf(Failure::InvalidArgument, call); };
  // The value itself is a valid unit, so the refusal can only come from the type of the command.
  EXPECT_EQ(refusal([&] { SetExportUnitsIges::SetUnitsStatic(modeler.get(), L"Inch"); }),
            "invalid command type pointer in set static method");
  // The opposite direction of the same pair, this time through the getter; the message names the
  // kind of thunk that refused.
  EXPECT_EQ(refusal([&] { SetModelerUnitsOrlo::GetUnitsStatic(iges.get()); }),
            "invalid command type pointer in get static method");
  EXPECT_EQ(refusal([&] { SetExportVersionOrlo::SetVersionStatic(xdwkVersion.get(), L"Arc"); }),
            "invalid command type pointer in set static method");
  EXPECT_EQ(refusal([&] { SetExportVersionXDWK::GetVersionStatic(orloVersion.get()); }),
            "invalid command type pointer in get static method");
  // Their own command is served.
  SetExportUnitsIges::SetUnitsStatic(iges.get(), L"Inch");
  // The same setter that refused the modeler command stores the unit in its own, which shows that
  // the check does not simply turn everything away.
  EXPECT_EQ(SetExportUnitsIges::GetUnitsStatic(iges.get()), L"Inch");
  // Still the default: the refused call at the start, which passed "Inch" with this command, left
  // it unchanged.
  EXPECT_EQ(SetModelerUnitsOrlo::GetUnitsStatic(modeler.get()), L"Millimeter");
}

}  // namespace
