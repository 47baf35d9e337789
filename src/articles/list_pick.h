// A choice from a sorted pick list (DLGAUSWAHL): the VAT rate and the unit of an article, the two
// rates of the VAT exchange.
#pragma once

#include "util/pick_entry.h"

#include <QString>

class QWidget;

// The text of the chosen entry; empty when the user cancelled or chose nothing.
QString pickSorted(QWidget* owner, const PickList& entries, const QString& caption);
// The number a picked VAT rate text stands for ("19,00 %" is 19).
double rateOf(const QString& picked);
