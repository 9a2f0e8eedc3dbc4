#pragma once
/// Every command of the document, product-structure and visualization family, for the module
/// tree's init functions: the commands of their own headers, and the family members of the root
/// module (declared from its list with the root's loading-option members).
#include "commands/RootCommandFamilies.h"
#include "commands/document/ActivateCaptureOrView.h"
#include "commands/document/GetImportedReferences.h"
#include "commands/document/GetInstanceChildren.h"
#include "commands/document/GetInstances.h"
#include "commands/document/GetReferenceName.h"
#include "commands/document/GetReferences.h"
#include "commands/document/GetSemanticPMI.h"
#include "commands/document/GetVizGeometryHidden.h"
#include "commands/document/HideAnnotationView.h"
#include "commands/document/HighlightInstance.h"
#include "commands/document/HighlightPMI.h"
#include "commands/document/LoadPS.h"
#include "commands/document/PickVizElement.h"
#include "commands/document/PickVizInstance.h"
#include "commands/document/SaveReferenceAsPart.h"
#include "commands/document/SetInstanceHidden.h"
#include "commands/document/SetVizGeometryHidden.h"
