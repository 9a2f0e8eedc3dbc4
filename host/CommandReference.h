#pragma once
/// The command reference: the whole module tree from its registered reflection information,
/// as Markdown text (`qexhost --list`) or as one JSON document (`qexhost --list --json`).
#include <ostream>

#include "ZOLCommandsInfra/ZOLStrongModule.h"

namespace qexhost {

void WriteReferenceText(std::ostream& out, const ZOLStrongModule& root);
void WriteReferenceJson(std::ostream& out, const ZOLStrongModule& root);

}  // namespace qexhost
