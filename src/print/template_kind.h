// The template print of a document kind: at most one definition of a list carries a kind
// (D_VOR_REP), which the main program prints directly when a window asks for that kind.
#pragma once

#include "db/settings/dbsysdruck.h"

#include <QString>

class QWidget;

namespace TemplateKind {

// Asks for the current definition's kind (DLGDRUCKVORLAGE, offered by the area word) and stores
// it, after taking it from the other definitions of the table's order and scope. The current
// record's lock is held meanwhile, so that the choice is never lost after the others lost theirs.
// False when nothing is current, the user cancelled or the lock was refused.
bool choose(QWidget* owner, dbSysDruck& table, const QString& area);

// Empties `kind` in every definition of the table's order and scope but the current one; "LEER"
// (no template) empties nothing.
void clearOthers(const dbSysDruck& table, const QString& kind);

} // namespace TemplateKind
