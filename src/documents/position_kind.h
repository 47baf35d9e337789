// What the position commands and dialogs need to know of a position table, so that order
// positions (AUFT_ART) and invoice positions (RURI_ART) share one code: the field that names the
// document, the tags over it, the net unit price and how a new table object is opened.
#pragma once

#include "db/base/dbgrundserver.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

struct PositionKind {
    const char* documentField;  // A_AUFTRAG or A_RECHNR
    const char* documentTag;    // the document number: AA01 or RA01
    const char* positionTag;    // the document number and the position number: AA01A or RA01A
    const char* priceField;     // the net unit price: A_PREIS or A_GRUND_PR
    bool carriesDealer;         // a position taken from an article keeps its dealer (A_INFO1)
    // Fields a new position gets besides its document and position number.
    std::vector<std::pair<const char*, platform::dataserver::FieldValue>> newFields;
    // A new table object over the positions of the data folder.
    std::function<std::unique_ptr<DBGRUNDSERVER>()> open;

    static const PositionKind& order();    // AUFT_ART
    static const PositionKind& invoice();  // RURI_ART
};
