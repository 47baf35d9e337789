// The order confirmation of the current invoice on the register's edit page: its date shown in
// "Bestätig.-Dat.:", the editor of its texts (the confirmation made from the template first when
// the user agrees), and the check before its print.
#pragma once

#include "db/documents/dbruriverw.h"

namespace platform::gui {
class FormPage;
}

class ConfirmationActions {
public:
    ConfirmationActions(QWidget& window, dbRURIVerw& invoices, platform::gui::FormPage& editPage);

    // Shows the confirmation date of the invoice; true when the invoice has a confirmation.
    bool CHECK_BESTAETIGUNG();
    // Opens the confirmation of the invoice in the editor; without one asks first and makes it from
    // the template (title and texts of the "000000000" record, today's date) under the table's file
    // lock, so that two stations make one confirmation of an invoice.
    void PSHBESTAETIGUNG();
    // Whether the confirmation can be printed: the shown date is a date; otherwise a box says so.
    bool printable();

private:
    QString rechnum() const;

    QWidget& m_window;
    dbRURIVerw& m_invoices;
    platform::gui::FormPage& m_page;
};
