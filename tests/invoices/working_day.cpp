/*
 * Drives the windows' commands as a user would and keeps a second set of accounts beside them.
 * Goods received and payments are typed into the real dialogs and then reported to the books,
 * which expectBooks later checks. Dialogs and article picks are announced before the command that
 * opens them, since they are answered while it runs.
 */
#include "working_day.h"

#include "articles/dtadlgbestand.h"
#include "orders/dtadlgaufpos.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/field_edit.h"
#include "print/document_stamps.h"
#include "util/dlgstring.h"

namespace telv::test {

using platform::gui::FieldEdit;

WorkingDay::WorkingDay()
{
    // The hook holds a pointer to this object, so the destructor must put the previous menu back.
    // It records each kind of document, and for an invoice it takes the first search parameter as
    // the invoice number, which therefore must be there.
    m_previousMenu = WINSHELL::installPrintMenu([this](WINSHELL&, const PrintRequest& request, const QString& kind) {
        printed << kind;
        if (kind == QLatin1String("RECHNUNG"))
            DocumentStamps::stampInvoiceDate(QString::fromStdString(request.searchParameters().front().asText()), m_today);
    });
}

WorkingDay::~WorkingDay()
{
    WINSHELL::installPrintMenu(m_previousMenu);
}

void WorkingDay::expectBooks(const char* step)
{
    const QStringList wrong = books.check();
    EXPECT_TRUE(wrong.isEmpty()) << step << ":\n" << wrong.join(QLatin1Char('\n')).toStdString();
}

ArticlePick WorkingDay::article(const char* artNr, const char* kurztext, double preis, std::uint32_t id,
                                const char* customer)
{
    ArticlePick pick{false, QString::fromLatin1(artNr), QString::fromLatin1(kurztext), preis, 199};
    pick.artId = id;
    pick.mwst = 19;
    pick.einheit = QStringLiteral("Stk");
    pick.expectedCustomer = QString::fromLatin1(customer);
    return pick;
}

void WorkingDay::receive(std::uint32_t artId, const char* quantity)
{
    DTADLGBESTAND dialog(nullptr, artId, QString(), QString(), QString(), QString());
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [quantity](dlgString& input) {
        input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(QString::fromLatin1(quantity));
        input.pshOK();
    });
    dialog.PSHGRUNDBESTAND();
    books.received(artId, QString::fromLatin1(quantity).toDouble());
}

void WorkingDay::orderPosition(DTAMIET_AUFT& order, const ArticlePick& pick, const char* quantity)
{
    articlePicks.expect(pick);
    messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), [quantity](DTADLGAUFPOS& dialog) {
        dialog.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText(QString::fromLatin1(quantity));
        dialog.PSHENDE();
    });
    order.PSHARTPOS();
}

void WorkingDay::pay(DTARECHVERW& invoices, const QString& rechnum, const char* amount)
{
    // Pays whichever invoice the window is showing; the number given only tells the books which
    // one that is, so the caller must show it first.
    TABRECHVERW_EDIT1& page = invoices.editPage();
    page.control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setText(QString::fromStdString(m_today.toGerman()));
    page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QString::fromLatin1(amount));
    page.control<FieldEdit>(QStringLiteral("SLEART"))->setText(QStringLiteral("Überweisung"));
    page.PSHBUCHEN();
    books.paid(rechnum, Money::of(QString::fromLatin1(amount).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()));
}

} // namespace telv::test
