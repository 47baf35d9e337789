// Which document kinds have a template print: the order and invoice windows offer their document
// buttons by it.
#pragma once

#include <QStringList>

// One entry per active print definition marked as a template print, in the table's order:
// "ANGEBOT", "BESTAETIGUNG", "LIEFERSCHEIN" or "RECHNUNG". A passive definition is left out, as the
// direct print of its kind would not find it.
QStringList PRUEFEDRUCKBUTTON();
