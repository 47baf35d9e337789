// Demo data for a fresh data folder: VAT rates, units and salutations, a few customers (names with
// umlauts), rental and sale articles with stock and a picture each, orders in several states with
// their positions, and invoices made from them (paid, open with a payment reminder, partly paid,
// cancelled). Everything is written through the table classes, with the totals of every order and
// invoice and the counters of the settings record as the program keeps them. The installer uses it
// for the demo folder; flow tests call it on a fresh temporary data folder.
#pragma once

#include "platform/runtime/result.h"

#include <QString>
#include <vector>

namespace tools {

class DemoData {
public:
    // Fills the installed data folder `dataFolder` (which becomes the global DBF) and writes the
    // article pictures into `picturesFolder` (made when missing). An error names the step that
    // failed; the folder then holds the data written so far.
    static platform::Status fill(const QString& dataFolder, const QString& picturesFolder);

    // One position of a document, as the totals see it.
    struct Line {
        double quantity = 0;
        double price = 0;        // net per unit
        double vatPercent = 0;   // 19.000 for 19 %
        bool text = false;       // a text line counts for nothing
    };
    struct Bucket {
        double rate = 0;  // the VAT rate as a fraction (0.190)
        double net = 0;
        double vat = 0;
    };
    struct Totals {
        std::vector<double> lineTotals;  // per line, 0 for text lines
        std::vector<Bucket> buckets;     // in the order the rates first occur
        double net = 0;
        double vat = 0;
        double gross = 0;
    };
    // Line totals, one VAT bucket per rate, net, VAT and gross, each rounded to cents.
    static Totals totalsOf(const std::vector<Line>& lines);
};

} // namespace tools
