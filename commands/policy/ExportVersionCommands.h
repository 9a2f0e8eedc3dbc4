/*
 * Gives each of four formats a command that sets the export version, one that reads it and one
 * that lists the versions by name. A format's row feeds all three: its table builder, its
 * accessors and its texts. The shared base turns a version number into the library's display name
 * and, after a set, prints a notice if that name differs from the current release's. The list
 * command touches no option; it only walks the row's table.
 */
#pragma once
/// The export-version commands of the XDWK, Orlo, VorelV5 and Parasolid modules: a setter with
/// its notice, a getter and a list per format, one row each.
#include <string>
#include <vector>

#include "ZOLCommands/VectorTypes.h"
#include "ZOLQex/ZOLQexExportVersion.h"
#include "commands/policy/EnumOptionCommands.h"
#include "commands/policy/FamilyCommand.h"
#include "framework/WideNarrow.h"

namespace Tarv::Qex {

/// What the version commands of a format share; `Row` supplies kNotice, `Version` is the
/// library's version class of the format, built from its enumeration `Enum`.
template <class Row, class Version, class Enum>
struct ExportVersionKind : EnumOptionRowDefaults {
  template <class D>
  using ArgumentBase = VersionArgument<D>;
  // The three names are the same for every format here; the descriptions in the rows tell the
  // formats apart.
  static constexpr const char* kGetName = "GetExportVersion";
  static constexpr const char* kSetName = "SetExportVersion";
  static constexpr const char* kListName = "ListExportVersions";
  static constexpr const wchar_t* kGetResultDescription = L"export version currently set.";
  static constexpr const wchar_t* kSetResultDescription = L"version has been set.";

  // The number is cast to the format's enumeration without a range check, so callers must pass one
  // of its values. The result is a std::wstring built while the temporary version object still
  // lives, so it owns its text after that object is gone.
  static std::wstring DisplayName(int value) {
    return Version(static_cast<Enum>(value)).GetVersionDisplayName().ToWChar();
  }

  /// A release other than "Unknown" and "Current" is announced, unless it shows the same
  /// display name as "Current".
  static void AfterSet(int value) {
    // 0 is "Unknown" and 1 is "Current"; both leave before a version object is built.
    if (value == 0 || value == 1) return;
    // Names are compared, not numbers, since a numbered release can be the current one. If 1 shows
    // "R9", a value 7 that also shows "R9" stays silent, while a value 6 that shows "R8" is
    // announced.
    const std::wstring current = DisplayName(1);
    const std::wstring chosen = DisplayName(value);
    // Row is still incomplete when this base is instantiated. Naming kNotice works here because a
    // member function's body is instantiated only on use, when the row is complete; a static
    // member initialised from it in the class body would not compile.
    if (current != chosen) PrintSessionNotice(Row::kNotice + chosen);
  }
};

/// Lists every name of the format's version table, appended to the result in table order.
template <class Derived, class Row>
class ExportVersionList : public QEXCommandBase {
 public:
  ~ExportVersionList() override = default;

  QEX_PROPERTY(ExportVersionList, std::vector<std::wstring>, ReturnValue, returnValue_);

 protected:
  // Registration runs while the derived command is still under construction. That is sound because
  // it reads only constants of Row and nothing of Derived.
  ExportVersionList() { RegisterReflectionInfo(); }

 private:
  void RegisterReflectionInfo() {
    RegisterCommandInfo(Row::kListName, Row::kListDescription);
    QEX_REGISTER_RESULT(NonPrimitive, ZOLCommandsNamespace::VectorOfWStringType, L"A list of the export versions.",
                        CommandBase::EMPTY_DETAILED_DESCRIPTION);
    // The empty list means that the command takes no arguments.
    RegisterArgumentList(*this, {});
  }
  void RunImpl() override {
    // The builder is called on each run and its table kept in a local, so that Begin and End
    // belong to the same object and it outlives the loop. An empty table gives an empty list, not
    // an error.
    const EnumInfo table = Row::kTable();
    // The table's keys are narrow strings while the result holds wide ones, hence the widening of
    // each name.
    for (auto entry = table.Begin(); entry != table.End(); ++entry) returnValue_.push_back(WidenBytes(entry->first));
  }
};

/// The version group's getter and setter of one format.
template <auto Get, auto Set>
using ExportVersionOption = GroupOption<&QEXPluginOptions::GetExportVersion, Get, Set>;

// The row passes itself as the first argument so that the base can find its kNotice. The version
// class, the enumeration, the accessors and kTable must all be of one format: the number set is
// cast to that enumeration to find its display name.
struct ExportVersionXDWKRow
    : ExportVersionKind<ExportVersionXDWKRow, ZOLQexExportVersionXDWK, ZOLQexExportVersionTypeXDWK>,
      ExportVersionOption<&QexPluginExportVersion::GetXDWK, &QexPluginExportVersion::SetXDWK> {
  static constexpr const wchar_t* kSetDescription = L"Sets the export version to be used for the XDWK Format.";
  static constexpr const wchar_t* kGetDescription = L"Gets the current export version to be used for the XDWK Format.";
  static constexpr const wchar_t* kListDescription = L"Gets a list of available export versions for the XDWK Format.";
  static constexpr const char* kHeadText = "Invalid XDWK export version, expected values : \n";
  // Ends in " : " because the display name is appended directly, as in "... non default export
  // version : R8".
  static constexpr const wchar_t* kNotice = L"XDWK Format has been set to non default export version : ";
  // Holds the address of the builder, not a table, which is what lets it be a compile-time
  // constant.
  static constexpr EnumInfoBuilder kTable = &MakeExportVersionXDWKEnumInfo;
};

// Differs from the XDWK row only in its types, accessors, texts and table; the notice logic comes
// from the base.
struct ExportVersionOrloRow
    : ExportVersionKind<ExportVersionOrloRow, ZOLQexExportVersionOrlo, ZOLQexExportVersionTypeOrlo>,
      ExportVersionOption<&QexPluginExportVersion::GetOrlo, &QexPluginExportVersion::SetOrlo> {
  static constexpr const wchar_t* kSetDescription = L"Sets the export version of be used fot the ORLO Format.";
  static constexpr const wchar_t* kGetDescription = L"Gets the current export version to be used for the ORLO Format.";
  static constexpr const wchar_t* kListDescription = L"Gets a list of available export versions for the ORLO Format.";
  static constexpr const char* kHeadText = "Invalid Orlo export version, expected values : \n";
  static constexpr const wchar_t* kNotice = L"Orlo Format has been set to non default export version : ";
  static constexpr EnumInfoBuilder kTable = &MakeExportVersionOrloEnumInfo;
};

// A new format follows this pattern: a row with these seven constants, then three commands below
// and their definitions in a source.
struct ExportVersionVorelV5Row
    : ExportVersionKind<ExportVersionVorelV5Row, ZOLQexExportVersionVorelV5, ZOLQexExportVersionTypeVorelV5>,
      ExportVersionOption<&QexPluginExportVersion::GetVorelV5, &QexPluginExportVersion::SetVorelV5> {
  static constexpr const wchar_t* kSetDescription = L"Sets the export version to be used for the VOREL V5 Format.";
  static constexpr const wchar_t* kGetDescription =
      L"Gets the current export version to be used for the VOREL V5 Format.";
  static constexpr const wchar_t* kListDescription =
      L"Gets a list of available export versions for the VOREL V5 Format.";
  static constexpr const char* kHeadText = "Invalid VorelV5 export version, expected values : \n";
  static constexpr const wchar_t* kNotice = L"VorelV5 Format has been set to non default export version : ";
  static constexpr EnumInfoBuilder kTable = &MakeExportVersionVorelV5EnumInfo;
};

// The texts are constants of the row, so a missing one shows up as a compile error where a
// template reads it, not at run time.
struct ExportVersionParasolidRow
    : ExportVersionKind<ExportVersionParasolidRow, ZOLQexExportVersionParasolid, ZOLQexExportVersionTypeParasolid>,
      ExportVersionOption<&QexPluginExportVersion::GetParasolid, &QexPluginExportVersion::SetParasolid> {
  static constexpr const wchar_t* kSetDescription = L"Sets the export version to be used for the Parasolid Format.";
  static constexpr const wchar_t* kGetDescription =
      L"Gets the current export version to be used for the Parasolid Format.";
  static constexpr const wchar_t* kListDescription =
      L"Gets a list of available export versions for the Parasolid Format.";
  static constexpr const char* kHeadText = "Invalid Parasolid export version, expected values : \n";
  static constexpr const wchar_t* kNotice = L"Parasolid Format has been set to non default export version : ";
  static constexpr EnumInfoBuilder kTable = &MakeExportVersionParasolidEnumInfo;
};

// The setter, getter and list of a format share its row, so the names listed come from the same
// table builder that the row offers the setter and getter.
QEX_FAMILY_COMMAND(SetExportVersionXDWK, EnumOptionSetter<SetExportVersionXDWK, ExportVersionXDWKRow>);
QEX_FAMILY_COMMAND(GetExportVersionXDWK, EnumOptionGetter<GetExportVersionXDWK, ExportVersionXDWKRow>);
QEX_FAMILY_COMMAND(ListExportVersionsXDWK, ExportVersionList<ListExportVersionsXDWK, ExportVersionXDWKRow>);
QEX_FAMILY_COMMAND(SetExportVersionOrlo, EnumOptionSetter<SetExportVersionOrlo, ExportVersionOrloRow>);
QEX_FAMILY_COMMAND(GetExportVersionOrlo, EnumOptionGetter<GetExportVersionOrlo, ExportVersionOrloRow>);
QEX_FAMILY_COMMAND(ListExportVersionsOrlo, ExportVersionList<ListExportVersionsOrlo, ExportVersionOrloRow>);
QEX_FAMILY_COMMAND(SetExportVersionVorelV5, EnumOptionSetter<SetExportVersionVorelV5, ExportVersionVorelV5Row>);
QEX_FAMILY_COMMAND(GetExportVersionVorelV5, EnumOptionGetter<GetExportVersionVorelV5, ExportVersionVorelV5Row>);
QEX_FAMILY_COMMAND(ListExportVersionsVorelV5, ExportVersionList<ListExportVersionsVorelV5, ExportVersionVorelV5Row>);
QEX_FAMILY_COMMAND(SetExportVersionParasolid, EnumOptionSetter<SetExportVersionParasolid, ExportVersionParasolidRow>);
QEX_FAMILY_COMMAND(GetExportVersionParasolid, EnumOptionGetter<GetExportVersionParasolid, ExportVersionParasolidRow>);
// Passes its own class first, like the others, so each list command has a separate instantiation
// as its base.
QEX_FAMILY_COMMAND(ListExportVersionsParasolid,
                   ExportVersionList<ListExportVersionsParasolid, ExportVersionParasolidRow>);

}  // namespace Tarv::Qex
