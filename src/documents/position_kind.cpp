/*
 * Holds one description per position table, each built on first use and kept until the program
 * ends, so references to it may be stored. Each call of open() gives the caller a new table object
 * to own.
 */
#include "documents/position_kind.h"

#include "db/documents/dbauft_art.h"
#include "db/documents/dbruri_art.h"

const PositionKind& PositionKind::order()
{
    static const PositionKind kind{"A_AUFTRAG", "AA01", "AA01A", "A_PREIS", true, {},
                                   [] { return std::unique_ptr<DBGRUNDSERVER>(std::make_unique<dbAuft_Art>()); }};
    return kind;
}

const PositionKind& PositionKind::invoice()
{
    static const PositionKind kind{"A_RECHNR", "RA01", "RA01A", "A_GRUND_PR", false, {{"A_IDENT", QString()}},
                                   [] { return std::unique_ptr<DBGRUNDSERVER>(std::make_unique<dbRuri_Art>()); }};
    return kind;
}
