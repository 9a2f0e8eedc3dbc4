#pragma once
/// Every command of the document, product-structure and visualization family, for the module
/// tree's init functions.
#include "commands/document/DocumentQueries.h"
#include "commands/document/GetImportedReferences.h"
#include "commands/document/GetInstanceChildren.h"
#include "commands/document/GetInstances.h"
#include "commands/document/GetReferenceName.h"
#include "commands/document/GetReferences.h"
#include "commands/document/GetSemanticPMI.h"
#include "commands/document/HighlightPMI.h"
#include "commands/document/InstanceFlagQueries.h"
#include "commands/document/InstanceTextQueries.h"
#include "commands/document/InstanceValueQueries.h"
#include "commands/document/LoadPS.h"
#include "commands/document/PMIIdListings.h"
#include "commands/document/VisualizationCounts.h"
#include "commands/document/VizElementListings.h"
