// Seeking what the user typed in the customer table's current order: the customer list's search
// (SEEKVALUE) and the customer picker's. Both are run through searchSeek, which keeps the place when
// nothing is found.
#pragma once

#include "db/master/dbkunden.h"

class CustomerSeek {
public:
    // The list: by number (K01) the text and then the text with "0", "00", ... in front, as long as
    // it fits the number; by last name, postcode, town or country whether a key begins with the
    // text (through the order's own key, so "mü" finds "MÜLLER"); false in any other order. The
    // descending twins search as their ascending tags.
    static bool list(DBGRUNDSERVER& customers, const QString& text);
    // The picker in the order of `tag`: by number the text padded with "0" to five digits (so only
    // a whole number moves); else whether a key begins with the text without its trailing blanks.
    static bool picker(DBGRUNDSERVER& customers, const QString& tag, const QString& text);
};
