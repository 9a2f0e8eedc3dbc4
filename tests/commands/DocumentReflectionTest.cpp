// What the module registers for each product-structure command: script name, description,
// properties with their types, descriptions, direction and requirement, the argument list, and
// whether an options constructor comes with it (the table is ReflectionRows.h's
// DocumentCommandRows, which the reflection coverage holds to the tree).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReflectionRows.h"
#include "ZOLCommands/Color24Type.h"
#include "ZOLCommands/VectorTypes.h"
#include "ZOLCommandsInfra/StandardTypes.h"
#include "commands/document/DocumentCommands.h"
#include "module/CommandFactories.h"
#include "support/ExpectedReflection.h"
#include "support/QexCommandCall.h"
#include "types/VizElementType.h"
#include "types/VizInstanceType.h"
#include "types/VizVectorTypes.h"

namespace {

using namespace ZOLCommandsNamespace;
using Tarv::Qex::VectorOfVizInstanceType;
using Tarv::Qex::VizElementType;
using Tarv::Qex::VizInstanceType;

using support::ExpectedCommand;
using support::In;
using support::Result;

// A listing of VizElement values by an optional "refid".
ExpectedCommand Listing(std::string script, std::wstring description, std::wstring refid, std::wstring details,
                        std::wstring result, std::vector<std::string> arguments) {
  // The argument list is a parameter of its own, not derived from the "refid" property, because
  // the two can differ: GetVizPMIList has the optional property but an empty argument list,
  // whereas the other listings name "refid" in both. The details are a second text beside the
  // description and may be empty.
  return {std::move(script),
          std::move(description),
          {In("refid", IntType::GetName(), std::move(refid), PropertyBase::Optional, std::move(details)),
           Result(Tarv::Qex::VectorOfVizElementType::GetName(), std::move(result))},
          std::move(arguments)};
}

// One instance query: its "instance" argument and its result.
ExpectedCommand Query(std::string script, std::wstring description, std::wstring instance, const std::string& type,
                      std::wstring result) {
  // The instance is given without the Optional mark that Listing puts on its "refid". Only the
  // result type varies from query to query, from a flag to a 4x4 matrix, so it is passed in by its
  // registered name.
  return {std::move(script),
          std::move(description),
          {In("instance", VizInstanceType::GetName(), std::move(instance)), Result(type, std::move(result))},
          {"instance"}};
}

// A command without arguments.
ExpectedCommand Plain(std::string script, std::wstring description, const std::string& type, std::wstring result) {
  // The result is the sole property and the argument list is empty, so a command that takes any
  // input, even an optional one, needs another row form.
  return {std::move(script), std::move(description), {Result(type, std::move(result))}, {}};
}

}  // namespace

// Stands outside the unnamed namespaces on purpose of linkage: it needs external linkage to be
// callable from other test sources through ReflectionRows.h. The helpers above remain private to
// this source but can still be used here. The table is built anew on each call, and the caller
// owns the copy.
std::vector<ExpectedCommand> DocumentCommandRows() {
  // Types are compared by their registered names, so the table asks each type class for its name
  // instead of repeating it as a literal. A renamed type then needs no change here.
  const std::string text = WStringType::GetName();
  // Serves both directions: SetInstanceHidden takes a flag as "on" and also answers with one.
  // Direction comes from In or Result, not from the type.
  const std::string flag = BoolType::GetName();
  // Used for reference IDs and for the alpha value alike. A "refid" is optional where leaving it
  // out means all references, as in GetInstances, and is given without that mark where one
  // reference must be named, as in GetReferenceName and SaveReferenceAsPart.
  const std::string number = IntType::GetName();
  // The result of both GetInstances and GetInstanceChildren. Their optional inputs differ: the
  // first selects by reference ID, the second by an instance, with the root level as the default.
  const std::string instances = VectorOfVizInstanceType::GetName();
  // A plain list of integers, so the type doesn't tell reference IDs from counts. For
  // GetVizDataStatistics the position carries the meaning: eight numbers, from meshes first to
  // text last, as its result description lists them.
  const std::string ids = VectorOfIntType::GetName();
  // For the rows written out in full. Query names the same type itself, so a change of the
  // instance type has to reach both places.
  const std::string instance = VizInstanceType::GetName();
  // Captures, views and geometry share this one type. The registration can't tell a view from a
  // mesh, so what a command accepts is stated only in the property's description.
  const std::string element = VizElementType::GetName();
  // Mechanical and semantic PMI IDs are texts, unlike the integer reference IDs. HighlightPMI
  // therefore takes a single text as "mechID" and returns a list of texts.
  const std::string texts = VectorOfWStringType::GetName();
  // Each row holds the script name, the description, the properties and the argument list, with
  // the result as the last property. The argument list names the inputs in the order in which a
  // script passes them, so SaveReferenceAsPart takes "refid" before "filename". The result is
  // never part of it. When a command gains an input, both the property and, if it can be passed by
  // position, the argument list have to be extended. Names are case-sensitive strings:
  // "captureOrview" has to be spelled alike in both places.
  return {
      {"LoadPS",
       L"Loads Product Structure Information from file. Will not import any part reference data.",
       {In("filename", text, L"The name of the file to load."),
        Result(flag, L"A string indicating success or failure.")},
       {"filename"}},
      Plain("GetDocumentInfo", L"Returns the Product Structure Document Information.", text,
            L"Document information text."),
      Plain("GetFormatType", L"Returns the source Format type (e.g., VOREL V5, Pro/E, and NX).", text,
            L"The format type"),
      Plain("GetProductName", L"Returns the Product Structure Name.", text, L"The Product Structure Name."),
      Plain("ProductStructureToString", L"Returns a string representation of the Product Structure.", text,
            L"report as text."),
      Plain("GetMissingFiles", L"Returns a list of missing files from the Product Structure.",
            VectorOfWStringType::GetName(), L"A list of the missing files."),
      Query("GetInstanceAlpha", L"Returns the Alpha value of the Instance, if set.",
            L"The Instance whose alpha is being requested.", number, L"The alpha value (0 - 255)."),
      Query("GetInstanceColor", L"Returns the Instance color if any.", L"The Instance whose color is being requested.",
            Color24Type::GetName(), L"The Color object."),
      Query("GetInstanceHasAlpha", L"Returns if Instance has alpha property.",
            L"The Instance whose alpha is being requested.", flag, L"True if Instance has alpha value."),
      Query("GetInstanceHasColor", L"Returns if the Instance has color property.",
            L"The Instance whose color is being requested.", flag, L"If Instance has color property."),
      Query("GetInstanceID", L"Returns the id (path in PS) of the Instance.",
            L"The Instance whose id is being requested.", text, L"The Instance id."),
      Query("GetInstanceIsHidden", L"Returns if Instance is hidden.",
            L"The Instance whose hidden state is being queried.", flag, L"True if the Instance is hidden."),
      Query("GetInstanceIsPart", L"Returns if Instance points to a Part Reference.", L"The Instance being queried.",
            flag, L"True if Instance is associated with a Part."),
      Query("GetInstanceIsSuppressed", L"Returns if the Instance is suppressed.",
            L"The Instance whose suppressed state is being requested.", flag, L"If the Instance is suppresed."),
      Query("GetInstanceName", L"Returns the name of the Instance.", L"The Instance whose name is being requested.",
            text, L"The Instance name."),
      Query("GetInstanceReference", L"Returns the Reference ID associated with the Instance.",
            L"Instance whose Reference id is being requested.", number, L"The Reference ID."),
      Query("GetInstanceReferenceName", L"Returns the name of the Reference associated with this Instance.",
            L"The Instance whose Reference name is being requested.", text, L"The Reference name."),
      Query("GetInstanceTransform", L"Returns the transformation matrix for the requested Instance.",
            L"The Instance whose transform is being requested.", VectorOfVectorOfDoubleType::GetName(),
            L"The Instance transformation matrix as 4x4 array."),
      {"GetInstances",
       L"Returns a list of Instances associated with the input Reference.",
       {In("refid", number,
           L"The Reference ID in the Product Structure; if not specified, returns Instances of all References.",
           PropertyBase::Optional),
        Result(instances, L"A list of Instances.")},
       {"refid"}},
      {"GetInstanceChildren",
       L"Returns the input Instance's children.",
       {In("instance", VizInstanceType::GetName(),
           L"The instance of the Product Structure. If not passed then it returns the children at root level.",
           PropertyBase::Optional),
        Result(instances, L"A list of Instances.")},
       {"instance"}},
      Plain("GetReferences", L"Returns a list of Reference IDs in the Product Structure.", ids,
            L"A list containing the Reference IDs in the Product Structure."),
      {"GetReferenceName",
       L"Returns the Reference name.",
       {In("refid", number, L"The \"id\" of the Reference whose name is being requested."),
        Result(text, L"The Reference name.")},
       {"refid"}},
      Plain("GetImportedReferences",
            L"Returns a list of the Reference IDs which have been imported (BREP or Visu) in the Product Structure.",
            ids, L"A list containing the reference IDs in the product structure."),
      {"HighlightInstance",
       L"Highlights Instance.",
       {In("instance", instance, L"The Instance to highlight."),
        Result(flag, L"True if Instance was highlighted in 3D View.")},
       {"instance"}},
      {"SetInstanceHidden",
       L"Sets the IsHidden flag on instance.",
       {In("instance", instance, L"The Instance whose hidden state is getting set."),
        In("on", flag, L"activate or inactivate"), Result(flag, L"If the Instance hidden has been set.")},
       {"instance", "on"}},
      {"SaveReferenceAsPart",
       L"Saves the reference as a part.",
       {In("refid", number, L"The Reference ID of the Part instance to be saved as part"),
        In("filename", text, L"The filename to save to"), Result(text, L"A success message.")},
       {"refid", "filename"}},
      {"ActivateCaptureOrView",
       L"Activates/Deactivates Capture or View Annotations.",
       {In("captureOrview", element, L"The capture or annotation view."), In("on", flag, L"activate or inactivate"),
        Result(text, L"active status.")},
       {"captureOrview", "on"}},
      {"HideAnnotationView",
       L"Hides/Unhides the annotation views.",
       {In("view", element, L"The annotation view."), In("hide", flag, L"Hide or Unhide"),
        Result(flag, L"Success or failure.")},
       {"view", "hide"}},
      {"GetVizGeometryHidden",
       L"Returns if graphical data element (Mesh, Wire, PointSet) is hidden.",
       {In("element", element, L"The graphical data element whose hidden state is being queried."),
        Result(flag, L"True if the graphical data element is hidden.")},
       {"element"}},
      {"SetVizGeometryHidden",
       L"Sets the hidden attribute in the graphical data element (Mesh, Wire, PointSet).",
       {In("element", element, L"The graphical data element (Mesh, Wire, PointSet) whose hidden state is getting set."),
        In("on", flag, L"activate or inactivate"), Result(flag, L"success.")},
       {"element", "on"}},
      Listing("GetVizCaptures",
              L"Returns a list of Captures associated with the input Reference in the Product Structure.",
              L"The Reference ID.",
              L"If not specified, returns all Views in the Product Structure. A value of 0 indicates Root level.",
              L"A list of Captures.", {"refid"}),
      Listing("GetVizViews", L"Returns a list of Views associated with the input Reference in the Product Structure.",
              L"The Reference ID.",
              L"If not specified, returns all Views in the Product Structure. A value of 0 indicates Root level.",
              L"A list of Views.", {"refid"}),
      Listing("GetVizPMIList", L"Returns a list of the graphical PMI elements contained in the Product Structure.",
              L"The Reference ID; if not specified, returns information from all References in the Product Structure.",
              L"", L"A list of VizElements (generic graphic elements of PS).", {}),
      Listing("GetVizGeometry",
              L"Returns a list of graphical data elements (mesh, wire, pointset) associated with the input Reference.",
              L"The Reference ID in the Product Structure; if not specified, returns elements from all references.",
              L"", L"A list of graphical data elements (Mesh, Wire, PointSet).", {"refid"}),
      Plain("GetMechanicalIDs", L"Returns a list of the Mechanical IDs for all PMI in the Product Structure.", texts,
            L"A list of Mechanical IDs."),
      Plain("GetSemanticPMIList", L"Returns a list of the IDs of the semantic PMI contained in the Product Structure.",
            texts, L"A list of IDs."),
      {"GetSemanticPMI",
       L"Returns a list of the semantic PMI associated with the input VizElement.",
       {In("vizelem", Tarv::Qex::VizElementType::GetName(), L"The Viz Element whose PMI to get."),
        Result(texts, L"A list of strings containing the semantic PMI data.")},
       {"vizelem"}},
      {"HighlightPMI",
       L"Highlights PMI associated with Mechanical IDs.",
       {In("mechID", text, L"The mechanical ID of the PMI to highlight."),
        Result(texts, L"Tooltip information of highlighted PMI.")},
       {"mechID"}},
      {"GetVizDataReport",
       L"Returns a report of the imported Visual Data of the Product Structure.",
       {In("refid", number,
           L"The Reference ID; if not specified, returns information from all References in the Product Structure.",
           PropertyBase::Optional),
        Result(text, L"A text report.")},
       {"refid"}},
      {"GetVizDataStatistics",
       L"Returns Visual Data information such as the number of meshes, wires, PMI, faces, polygons, triangles, edges, "
       L"and text that was imported in the Product Structure.",
       {In("refid", number,
           L"The Reference ID; if not specified, returns information for all References in the Product Structure.",
           PropertyBase::Optional),
        Result(ids,
               L"A list containing the number of meshes, wires, PMI, faces, polygons, triangles, edges, and text "
               L"of the specified Reference or Product Structure.")},
       {"refid"}},
  };
}

namespace {

TEST(DocumentReflection, EachCommandRegistersItsNamesTextsPropertiesAndArgumentList) {
  // Only the command root is needed. No session is opened, since what is registered doesn't depend
  // on a loaded product structure and no command is run.
  const support::QexCommandCall call;
  // The loop keeps the returned vector alive until it ends, so the references to its rows stay
  // valid.
  for (const ExpectedCommand& expected : DocumentCommandRows()) support::ExpectRegistered(call.Root(), expected);
}

TEST(DocumentReflection, EachFamilyReportsTheSizeOfTheCommandsOwnClass) {
  // A base class that answered with its own sizeof would report too little for a class that adds
  // members, so each kind of command is asked through a created object. The expected value is
  // computed in this source, which needs the complete class and the same definition of it that the
  // module was built with.
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetInstanceTransform>()->SizeOf(),
            sizeof(Tarv::Qex::GetInstanceTransform));
  // Also an instance query, but with a flag as its result instead of a matrix, so the two can
  // differ in size.
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetInstanceIsPart>()->SizeOf(), sizeof(Tarv::Qex::GetInstanceIsPart));
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetMissingFiles>()->SizeOf(), sizeof(Tarv::Qex::GetMissingFiles));
  // Stands for the commands with an optional input. The check compares sizes alone: it can't tell
  // two classes apart that happen to be equally large.
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetInstances>()->SizeOf(), sizeof(Tarv::Qex::GetInstances));
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::LoadPS>()->SizeOf(), sizeof(Tarv::Qex::LoadPS));
  // A command with two inputs, an instance and a flag. The next two also take two inputs, but of
  // other types: a number with a text, and an element with a flag.
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::SetInstanceHidden>()->SizeOf(), sizeof(Tarv::Qex::SetInstanceHidden));
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::SaveReferenceAsPart>()->SizeOf(),
            sizeof(Tarv::Qex::SaveReferenceAsPart));
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::ActivateCaptureOrView>()->SizeOf(),
            sizeof(Tarv::Qex::ActivateCaptureOrView));
  // One listing is checked here. The others that Listing describes have the same property types.
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetVizGeometry>()->SizeOf(), sizeof(Tarv::Qex::GetVizGeometry));
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetSemanticPMIList>()->SizeOf(), sizeof(Tarv::Qex::GetSemanticPMIList));
  // A class name need not be a script name: no row of the table is called
  // GetVisualizationStatistics. A search for a command should therefore start from the script name
  // it registers.
  EXPECT_EQ(Tarv::Qex::CreateCommand<Tarv::Qex::GetVisualizationStatistics>()->SizeOf(),
            sizeof(Tarv::Qex::GetVisualizationStatistics));
}

}  // namespace
