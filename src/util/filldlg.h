// Fillers of the pick list: each builds the entries of one list.
#pragma once

#include "util/pick_entry.h"

class FILLDLG {
public:
    // Order states, each padded with blanks to 20 characters; the first is all blanks.
    PickList AUFT_STATUS() const;
    // Rental modes, padded to 20 characters; the first is all blanks.
    PickList AUF_MODI() const;
    // Bonus levels: a shown text of 22 characters and a code of 2.
    PickList TESTFILL() const;
};
