// The order of a document's positions, as the position grids show them (the document number and
// the position number, equal numbers by record number): moving one position a place up or down,
// which swaps its number with its neighbour's, and numbering them 1, 2, 3 ... anew. Each number is
// written under the lock of its record; a refused lock skips that one write.
#pragma once

#include "documents/position_kind.h"

#include <QString>
#include <cstdint>
#include <vector>

class PositionSequence {
public:
    struct Entry {
        std::uint32_t recno;
        int position;
        bool operator==(const Entry&) const = default;
    };

    // The positions of the document in display order (GET_RECNO_AUFTRAGSARTIKEL); empty for an
    // empty document number.
    static std::vector<Entry> entries(const PositionKind& kind, const QString& document);
    // Swaps the number of the position of record `recno` with the one before it (`up`) or after
    // it; false when there is no such neighbour or the record is no position of the document.
    static bool move(const PositionKind& kind, const QString& document, std::uint32_t recno, bool up);
    // Numbers the positions 1 to n in display order; n.
    static int renumber(const PositionKind& kind, const QString& document);
};
