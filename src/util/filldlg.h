// Fillers of the pick list: each builds the entries of one list.
#pragma once

#include "util/pick_entry.h"
#include "util/pick_fillers.h"

class FILLDLG {
public:
    explicit FILLDLG(const PickFillers& fillers = PickFillers::standard()) : m_fillers(fillers) {}

    // From the lookup tables, each in the order its table is opened with.
    PickList ANREDE() const { return m_fillers.fill(PickFillers::List::ANREDE); }
    PickList EINHEIT() const { return m_fillers.fill(PickFillers::List::EINHEIT); }
    PickList MWST() const { return m_fillers.fill(PickFillers::List::MWST); }
    PickList RECHBEM() const { return m_fillers.fill(PickFillers::List::RECHBEM); }
    PickList B_WO() const { return m_fillers.fill(PickFillers::List::B_WO); }

    // Order states, each padded with blanks to 20 characters; the first is all blanks.
    PickList AUFT_STATUS() const;
    // Rental modes, padded to 20 characters; the first is all blanks.
    PickList AUF_MODI() const;
    // Bonus levels: a shown text of 22 characters and a code of 2.
    PickList TESTFILL() const;

private:
    const PickFillers& m_fillers;
};
