// The letter types: number, name and the window in which the type is offered (a place word of the
// letter places). A list page and an edit page over the letter-type table; new types get the next
// number, the place is picked from the letter places. Opened by the main window's command
// BRIEF_TYPE, as often as asked, without registering with it.
#pragma once

#include "print/dtadlgtype_vo.h"

class DTADLGTYPE : public SmallTableDialog {
    Q_OBJECT
public:
    explicit DTADLGTYPE(QWidget* owner);

    // A new letter type, numbered one above the highest number under the table's file lock.
    void PSHNEU();
    // The place pick: the chosen place word, cut to the field, under the record's lock; a
    // cancelled pick changes nothing.
    void PSHWO();
};
