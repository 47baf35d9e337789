// Field maps of the copies made of positions, and the rental period put into a position text.
#pragma once

#include "db/base/dbgrundserver.h"
#include "platform/runtime/date.h"

#include <QString>
#include <vector>

namespace db {

struct FieldCopy {
    const char* from;
    const char* to;
};

class PositionCopy {
public:
    // Order position -> invoice position, when an invoice is made from the order. The purchase
    // price stays behind; the caller adds the invoice number, an empty ident and the text.
    static const std::vector<FieldCopy>& orderToInvoice();
    // Offer position -> position of the new order; the caller adds the new order number.
    static const std::vector<FieldCopy>& offerToOrder();
    // Order position or invoice position -> new article; the caller adds the new article id.
    static const std::vector<FieldCopy>& orderPositionToArticle();
    static const std::vector<FieldCopy>& invoicePositionToArticle();

    // Writes each mapped field of `from`'s current record into `to`'s current record, which the
    // caller holds locked. False at the first refused write; the fields before it are written.
    static bool copyFields(DBGRUNDSERVER& from, DBGRUNDSERVER& to, const std::vector<FieldCopy>& map);

    // The text without its trailing blanks, its first "##VON##" and first "##BIS##" (in any case)
    // replaced by the dates in German form; an empty date leaves nothing in its place.
    static QString insertPeriod(const QString& text, platform::runtime::Date from, platform::runtime::Date until);
};

} // namespace db
