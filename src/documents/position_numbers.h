// The numbers of new positions: a new position of a document gets the highest position number of
// the document + 1 (1 for the first). The number is looked up under the position table's file lock
// and written with the new record before the lock ends, so two stations adding positions to one
// document at once never get the same number. A document whose highest number is 999 (the field
// holds three digits) takes no further position: a box says so.
#pragma once

#include "documents/position_kind.h"

#include <QString>
#include <functional>

class PositionNumbers {
public:
    static constexpr int kHighest = 999;

    // The highest position number of the document, 0 when it has none. Moves `positions` through
    // its document tag and leaves that tag active.
    static int highest(DBGRUNDSERVER& positions, const PositionKind& kind, const QString& document);

    // Appends a position to the document with the next number; `fill` writes the other fields of
    // the new record, which is current and locked while it runs (false from it stops the work, and
    // what was written stays). True when the record was appended, filled and committed; it is
    // current afterwards and no lock is held. False when the file lock or the append was refused
    // (after the table's retries and question) or the number would pass 999.
    static bool append(DBGRUNDSERVER& positions, const PositionKind& kind, const QString& document,
                       const std::function<bool()>& fill = {});
};
