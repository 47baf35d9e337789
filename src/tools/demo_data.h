// Demo data for a fresh data folder, beside the base data the installer ships: a few customers (names
// with umlauts), rental and sale articles with stock and a picture each, orders in several states with
// their positions, and invoices made from them (paid, open with a payment reminder, partly paid,
// cancelled). Everything is written through the table classes; the totals of every order and invoice
// are computed and the invoices made by the calculation, as the program does it. The installer uses
// it for the demo folder; flow tests call it on a fresh temporary data folder.
#pragma once

#include "platform/runtime/result.h"

#include <QString>

namespace tools {

class DemoData {
public:
    // Fills the installed data folder `dataFolder` (which becomes the global DBF) and writes the
    // article pictures into `picturesFolder` (made when missing). An error names the step that
    // failed; the folder then holds the data written so far.
    static platform::Status fill(const QString& dataFolder, const QString& picturesFolder);
};

} // namespace tools
