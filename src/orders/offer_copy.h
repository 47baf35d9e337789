// The positions of an offer copied into a new order ("Angebot kopiere nach"): each keeps its
// number, article, quantities, prices and texts; the long text and the line total stay empty until
// the new order is calculated.
#pragma once

#include <QString>

class OfferCopy {
public:
    // Appends a copy of every position of order `from` to order `to`; a copy whose append is
    // refused is left out. The number of copies made.
    static int copyPositions(const QString& from, const QString& to);
};
