#pragma once
/// Every policy and option command, and the option value tables, for the module tree's init
/// functions: the commands of their own headers, the members of the export, import and modeler
/// branches, and the root module's family members (its loading-option getters and switches).
#include "commands/RootCommandFamilies.h"
#include "commands/policy/ExportOptionCommands.h"
#include "commands/policy/GetBREPStatistics.h"
#include "commands/policy/GetModeler.h"
#include "commands/policy/ImportOptionCommands.h"
#include "commands/policy/IsBREPLoaded.h"
#include "commands/policy/ModelerOptionCommands.h"
#include "commands/policy/OptionTables.h"
#include "commands/policy/ResetPolicy.h"
#include "commands/policy/SetOpenAsQEX.h"
#include "commands/policy/SetProcessors.h"
#include "commands/policy/SetProductStructureMode.h"
#include "commands/policy/SetUseTessellatedText.h"
#include "commands/policy/ShowPolicy.h"
