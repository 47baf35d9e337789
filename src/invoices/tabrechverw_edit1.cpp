/*
 * Connects the controls of the edit page with the current invoice and with the booking of
 * payments. Bound controls are served by FormPage; the currencies, the open amount and the booking
 * line are not bound, so NOTIFY() has to refresh them whenever the invoice changes. The booking
 * commands read the booking line, pass it to PaymentBooking and empty it only after success.
 * Control names used here must match those in TABRECHVERW_EDIT1_VO::spec().
 */
#include "invoices/tabrechverw_edit1.h"

#include "db/documents/dbruriverw.h"
#include "invoices/mendtarechverw_vo.h"
#include "invoices/payment_booking.h"
#include "invoices/tabrechverw_edit1_vo.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"
#include "platform/gui/message_service.h"
#include "shell/context_menu.h"
#include "shell/form_colors.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;
using platform::runtime::Date;

namespace {

// Four controls that show one and the same field, I_WAEHRUNG; NOTIFY() fills them together.
constexpr const char* kCurrencies[] = {"WAEHRUNG1", "WAEHRUNG2", "WAEHRUNG3", "WAEHRUNG4"};

} // namespace

// The menu is attached to the grid, so m_grid has to be initialised before m_menu; the member
// order in the class ensures that.
TABRECHVERW_EDIT1::TABRECHVERW_EDIT1(platform::gui::CommandHost& window, DBGRUNDSERVER& invoices)
    : FormPage(TABRECHVERW_EDIT1_VO::spec(), window, &invoices.server())
    , m_invoices(invoices)
    , m_grid(control<platform::gui::GridBrowser>(QStringLiteral("GRIDBROWSER")))
    , m_menu(new ContextMenu(MENDTARECHVERW_VO::spec(), MENDTARECHVERW_VO::kPopup, m_grid, *this))
{
    // These two commands are handled by the page itself.
    addCommands<TABRECHVERW_EDIT1>(
        {{"PSHBUCHEN", &TABRECHVERW_EDIT1::PSHBUCHEN}, {"PSHBUCHEN_DEL", &TABRECHVERW_EDIT1::PSHBUCHEN_DEL}});
    // Looks a control up as a plain QWidget, because the lists below mix edits, captions and group
    // boxes.
    const auto widget = [this](const char* name) { return control<QWidget>(QString::fromLatin1(name)); };
    // Amounts, payment and discount only show; the currencies stand beside them.
    for (const char* name : {"I_BRU_RURI", "I_ZAHLT", "I_LEER2", "I_R_BUCH", "I_DIFF", "I_RABATT", "WAEHRUNG1",
                             "WAEHRUNG2", "WAEHRUNG3", "WAEHRUNG4"}) {
        widget(name)->setEnabled(false);
        FormColors::setBackground(widget(name), Qt::white);
    }
    for (const char* name : {"I_RECHNUM", "I_LEER5", "I_LIEF_NR", "I_LEER7", "I_LEER6", "GROUPBOX4"})
        FormColors::setBackground(widget(name), Qt::white);
    // Yellow marks the three inputs of the booking line: amount, method and date.
    for (const char* name : {"SLEZAHLUNG", "SLEART", "SLEZAHLDAT"})
        FormColors::setBackground(widget(name), Qt::yellow);
    for (const char* name : {"SLEZAHLUNG", "I_ZAHLBEM", "I_RECHNUM", "I_LEER5", "I_LIEF_NR", "I_LEER7", "I_DIFF",
                             "I_LEER6", "SC_I_KURZINFO10", "GROUPBOX5", "SC_I_KURZINFO7", "SC_I_KURZINFO8", "GROUPBOX9",
                             "GROUPBOX11"})
        FormColors::setText(widget(name), Qt::red);
    control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setAlignment(Qt::AlignRight);
    // I_DIFF is created as a plain QLineEdit by the form's spec, so it is fetched as that type and
    // not as FieldEdit.
    control<QLineEdit>(QStringLiteral("I_DIFF"))->setAlignment(Qt::AlignRight);
    // The picture has the day.month.year layout that Date::fromGerman() reads back in PSHBUCHEN().
    control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setPicture(QStringLiteral("99.99.9999"));
    // The payment method is booked into I_LEER2: it takes no more than that field holds.
    control<FieldEdit>(QStringLiteral("SLEART"))->setField(invoices.server().fieldSpec(QStringLiteral("I_LEER2")));
    control<FieldEdit>(QStringLiteral("I_RABATT"))->setPicture(QStringLiteral("999.999"));
    // The heading and the payment term scroll sideways instead of wrapping.
    for (const char* name : {"I_BEMERK", "I_KURZINFO"})
        control<QPlainTextEdit>(QString::fromLatin1(name))->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(m_grid, &platform::gui::GridBrowser::cellDoubleClicked, this, &TABRECHVERW_EDIT1::CELLDOUBLECLICK);
}

// The payment date stays, so several payments of one day can be booked without typing it again.
void TABRECHVERW_EDIT1::emptyBookingLine()
{
    control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->clear();
    control<FieldEdit>(QStringLiteral("SLEART"))->clear();
}

void TABRECHVERW_EDIT1::NOTIFY()
{
    emptyBookingLine();
    // Past the end there is no invoice to read from, and the currencies are blanked.
    const QString currency = m_invoices.EoF() ? QString() : m_invoices.FIELDGET("I_WAEHRUNG").toText().trimmed();
    for (const char* name : kCurrencies)
        control<FieldEdit>(QString::fromLatin1(name))->setText(currency);
    showOpenAmount();
}

void TABRECHVERW_EDIT1::showOpenAmount()
{
    auto* open = control<QLineEdit>(QStringLiteral("I_DIFF"));
    // Without an invoice the field is emptied rather than showing a 0 that would read as settled.
    if (m_invoices.EoF()) {
        open->clear();
        return;
    }
    // The same calculation as in RegisterListSource, so list and page agree. It takes the
    // cancellation date, the booking date, the gross total, the paid amount and the stored
    // difference, in that order.
    const Money amount = dbRURIVerw::openAmount(m_invoices.FIELDGET("I_LEER7").toDate(), m_invoices.FIELDGET("I_R_BUCH").toDate(),
                                                m_invoices.FIELDGET("I_BRU_RURI").toNumber(),
                                                m_invoices.FIELDGET("I_ZAHLT").toNumber(),
                                                m_invoices.FIELDGET("I_DIFF").toNumber());
    // Formatted by the spec of the stored field, although the value is a calculated one.
    open->setText(platform::gui::FieldText::show(platform::dataserver::FieldValue(amount.value()),
                                                 m_invoices.server().fieldSpec(QStringLiteral("I_DIFF"))));
}

void TABRECHVERW_EDIT1::EXPOSE()
{
    auto* date = control<FieldEdit>(QStringLiteral("SLEZAHLDAT"));
    // Text that does not parse as a date counts as empty and is overwritten; a valid date typed
    // earlier survives leaving the page and coming back.
    if (Date::fromGerman(date->text().toStdString()).isEmpty())
        date->setText(QString::fromStdString(Date::today().toGerman()));
}

void TABRECHVERW_EDIT1::showEvent(QShowEvent* event)
{
    FormPage::showEvent(event);
    EXPOSE();
}

void TABRECHVERW_EDIT1::PSHBUCHEN()
{
    if (m_invoices.EoF())
        return;
    // No readable amount and an amount of 0 both end the command without a message, before the
    // date is looked at.
    const std::optional<Money> amount = PaymentBooking::amount(control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text());
    if (!amount || amount->isZero())
        return;
    // A payment without a date would sort as never paid.
    const Date date = Date::fromGerman(control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->text().toStdString());
    if (date.isEmpty()) {
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Bitte richtiges Datum eingeben!"));
        return;
    }
    // Not booked: the amount stays for another try.
    if (PaymentBooking::book(m_invoices, date, *amount, control<FieldEdit>(QStringLiteral("SLEART"))->text()))
        emptyBookingLine();
}

void TABRECHVERW_EDIT1::PSHBUCHEN_DEL()
{
    // The test for the end comes first, so the question does not appear when there is no invoice
    // to clear.
    if (m_invoices.EoF()
        || platform::gui::questionBox(QStringLiteral(" S T O R N I E R E N "),
                                      QStringLiteral("Möchten Sie wirklich alles löschen?"), MessageButtons::YesNo,
                                      MessageIcon::Warning)
               != MessageAnswer::Yes)
        return;
    // A failed clearing leaves the booking line as it was typed.
    if (PaymentBooking::clear(m_invoices))
        emptyBookingLine();
}

void TABRECHVERW_EDIT1::CELLDOUBLECLICK()
{
    // The lookup may yield no command; then the double click does nothing.
    if (const auto run = command(QStringLiteral("PSHEDIT")))
        run();
}
