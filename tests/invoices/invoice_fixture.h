// The invoice register's tests: the order window's fixture (a fresh data folder made by the
// installer, settings, articles, scripted pickers) with invoices, their positions, stock records
// and serial numbers written straight into their tables, and the stored values read back. The
// window is opened on the main window and shown; its edit page is selected when asked.
#pragma once

#include "order_fixture.h"

#include "invoices/dtarechverw.h"
#include "shell/winshell.h"

class DTADLGRECHART_EDIT;

namespace telv::test {

// The invoices' main-menu command and pickers, added before a main window is made.
struct InvoicesRegistered {
    InvoicesRegistered();
};

class InvoiceFixture : public OrderFixture {
protected:
    InvoiceFixture();

    // An invoice with its number, currency EUR and the fields given.
    void addInvoice(const QString& rechnum, const Values& values = {});
    // A position of the invoice; quantity 1, rate 19 and unit "Stk" unless given.
    void addInvoicePosition(const QString& rechnum, int position, const Values& values = {});
    // A stock record of the article id: received, sold, minimum.
    void addStock(double artId, double grund, double ist = 0, double min = 0);
    // The sold total of the article's stock record; NIL when it has none.
    platform::dataserver::FieldValue sold(double artId) const;
    // A field of the invoice; NIL when it is not stored.
    platform::dataserver::FieldValue invoiceField(const QString& rechnum, const char* field) const;
    // A field of the invoice as text: numbers with two decimals, dates as dd.mm.yyyy, texts trimmed.
    QString invoiceText(const QString& rechnum, const char* field) const;
    // The positions of the invoice in record order with the fields asked for.
    std::vector<StoredRecord> invoicePositions(const QString& rechnum, const QStringList& fields) const;
    std::vector<int> invoicePositionNumbers(const QString& rechnum) const;

    // Opens the window; `edit` selects the edit page.
    DTARECHVERW* open(bool edit = false);
    // Moves the window (another register window when given) to the invoice, through the
    // invoice-number search, and shows the edit page.
    void show(const QString& rechnum, DTARECHVERW* other = nullptr);
    // Puts the position grid on the position with that number.
    void select(int number);
    // The invoice position editor the command opens: `drive` plays the user, then it is closed.
    void expectEditor(std::function<void(DTADLGRECHART_EDIT&)> drive = {});

    InvoicesRegistered registered;  // before the main window, which enables the menu items it finds
    WINSHELL shell;
    DTARECHVERW* window = nullptr;
};

// Nine digits of an invoice number.
QString invoiceNumber(int number);

} // namespace telv::test
