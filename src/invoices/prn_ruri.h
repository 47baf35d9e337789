// One list of the invoices of a period (all, unpaid, turnover chart, running dunnings, dunning
// fees): a fixed report file of the data folder run over the invoice register in invoice-date
// order from the start date while the invoice date lies in the period, and shown in a modal
// preview. The report file decides which of the period's invoices it shows and how.
#pragma once

#include "platform/runtime/date.h"

#include <QString>

class QWidget;

// A missing report file is said in a box; a report the kit refuses shows nothing.
void printInvoiceList(QWidget* owner, const QString& reportFile, platform::runtime::Date von, platform::runtime::Date bis);
