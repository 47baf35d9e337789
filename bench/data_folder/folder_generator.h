// Data folders of a chosen size for the benchmarks of whole-folder work: a fresh installation whose
// customers, articles, orders with their positions and invoices with their positions are filled in
// from the table classes' structures. Medium: 20 000 customers, 5 000 articles, 50 000 orders and
// 50 000 invoices with 5 positions each; large: ten times that.
//
// The invoices are dated over the ten years up to today; a fifth of them is unpaid and a tenth
// partly paid, the rest paid; every 50th position is marked deleted and every 10th has a long text.
// Automatic dunning is switched on with the longest look-back the settings allow.
#pragma once

#include "platform/runtime/result.h"

#include <QString>
#include <cstdint>

namespace bench {

struct FolderSize {
    std::uint32_t customers;
    std::uint32_t articles;
    std::uint32_t orders;
    std::uint32_t invoices;
    std::uint32_t positions;  // per order and per invoice

    static FolderSize medium() { return {20000, 5000, 50000, 50000, 5}; }
    static FolderSize scaled(std::uint32_t factor);
};

class FolderGenerator {
public:
    // Installs a fresh data folder at `folder` (which must not hold one) and fills it. `log` is
    // told each table as it is done.
    static platform::Status make(const QString& folder, const FolderSize& size, void (*log)(const char* table) = nullptr);
};

} // namespace bench
