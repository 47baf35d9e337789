// A working day through the windows' own commands, with the books checked after each step (Books):
// goods received in the stock dialog, order positions taken from the article picker, payments
// booked on a register window's edit page. Every print reaches a hook that dates an invoice as the
// invoice print does.
#pragma once

#include "books_check.h"
#include "invoice_fixture.h"

#include "platform/runtime/date.h"

class DTAMIET_AUFT;

namespace telv::test {

class WorkingDay : public InvoiceFixture {
protected:
    WorkingDay();
    ~WorkingDay() override;

    void expectBooks(const char* step);
    // An article the picker hands over for a position of the customer's document.
    static ArticlePick article(const char* artNr, const char* kurztext, double preis, std::uint32_t id, const char* customer);
    // Goods received in the stock dialog of the article.
    void receive(std::uint32_t artId, const char* quantity);
    // An article of the picker with the quantity typed in the order's position dialog.
    void orderPosition(DTAMIET_AUFT& order, const ArticlePick& pick, const char* quantity);
    // A payment typed into the register window's booking line, dated today.
    void pay(DTARECHVERW& invoices, const QString& rechnum, const char* amount);

    Books books;
    QStringList printed;  // the document kinds printed, in order
    const platform::runtime::Date m_today = platform::runtime::Date::today();

private:
    WINSHELL::PrintMenu m_previousMenu;
};

} // namespace telv::test
