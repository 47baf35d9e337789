/*
 * Runs the customer picker: the user searches a customer by one of four orders, adds a new one or
 * chooses none, and the dialog keeps number, name and first name for the caller. OrderSearch
 * passes the typed text to CustomerSeek::picker, which moves the dialog's own table. PSHUEBERGABE
 * then reads the result from the current record, also for a customer just added.
 */
#include "customers/dtadlgkunsuche.h"

#include "customers/customer_seek.h"
#include "customers/dtadlgkun_suche_neu.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "shell/record_refresh.h"

#include <QPushButton>

using platform::dataserver::FieldValue;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

constexpr int kNameLength = 50;

// The tags reach CustomerSeek::picker as they stand: K01 has the text padded to a number, while
// K02, K08 and K07 seek it as the start of a key.
std::vector<SearchOrder> searchOrders()
{
    const QString text40(40, QLatin1Char('X'));
    return {{QStringLiteral("Nachname     "), QStringLiteral("K02"), text40},
            {QStringLiteral("Kundennummer "), QStringLiteral("K01"), QStringLiteral("99999")},
            {QStringLiteral("Ortsname     "), QStringLiteral("K08"), text40},
            {QStringLiteral("Postleitzahl "), QStringLiteral("K07"), QStringLiteral("XXXXX")}};
}

} // namespace

DTADLGKUNSUCHE::DTADLGKUNSUCHE(QWidget* owner, const QString& preset)
    : DTADLGKUNSUCHE_VO(owner)
{
    addCommands<DTADLGKUNSUCHE>({{"PSHANFANG", &DTADLGKUNSUCHE::PSHANFANG},
                                 {"PSHGEHENDE", &DTADLGKUNSUCHE::PSHGEHENDE},
                                 {"PSHENDE", &DTADLGKUNSUCHE::PSHENDE},
                                 {"PSHUEBERGABE", &DTADLGKUNSUCHE::PSHUEBERGABE},
                                 {"PSHKUNDENEU", &DTADLGKUNSUCHE::PSHKUNDENEU},
                                 {"PSHUEBERGABELEER", &DTADLGKUNSUCHE::PSHUEBERGABELEER}});
    SUCHEVORGABEKUNDEN(preset);
    m_search = new OrderSearch(control<QComboBox>(QStringLiteral("CMBINDEX")),
                               control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE")), kunden(), searchOrders(),
                               [this](const SearchOrder& order, const QString& text) {
                                   return CustomerSeek::picker(kunden(), order.tag, text);
                               });
    setWindowTitle(QStringLiteral("Suche der Anschriften"));
    setDefaultCommand(QStringLiteral("PSHUEBERGABE"));
    setHelpTopic(QStringLiteral("KundenSuche"));
}

void DTADLGKUNSUCHE::SUCHEVORGABEKUNDEN(const QString& preset)
{
    if (preset.isEmpty())
        return;
    // With a customer already preset, the button that hands over without one is switched off.
    control<QPushButton>(QStringLiteral("PSHUEBERGABELEER"))->setEnabled(false);
    kunden().SETORDER(QStringLiteral("K01"));
    // A preset number that is not found is only reported; the dialog still opens for a new search.
    if (!kunden().SEEK(FieldValue(preset), false))
        platform::gui::infoBox(QStringLiteral("HINWEIS!"), QStringLiteral("Der Kunde mit der Kundennummer >") + preset
                                                                + QStringLiteral(" < ist nicht mehr in der Kundendatenbank!"));
}

void DTADLGKUNSUCHE::PSHANFANG()
{
    kunden().GoTop();
}

void DTADLGKUNSUCHE::PSHGEHENDE()
{
    kunden().GoBottom();
}

void DTADLGKUNSUCHE::PSHENDE()
{
    // Clears the results so that a cancelled dialog hands over empty texts.
    m_nummer.clear();
    m_name.clear();
    m_vorname.clear();
    reject();
}

void DTADLGKUNSUCHE::PSHUEBERGABE()
{
    // Another station may have deleted the customer since the record was read; the dialog then
    // moves off it and stays open for another choice.
    if (RecordRefresh::deletedElsewhere(kunden())) {
        platform::gui::infoBox(QStringLiteral("INFO!"),
                               QStringLiteral("Der Kunde wurde inzwischen an einem anderen Arbeitsplatz gelöscht."));
        RecordRefresh::leaveDeleted(kunden());
        return;
    }
    m_vorname = kunden().FIELDGET(QStringLiteral("K_VORNAME")).toText();
    const QString name = kunden().FIELDGET(QStringLiteral("K_NACHNAME")).toText().trimmed() + QLatin1Char(' ')
                         + kunden().FIELDGET(QStringLiteral("K_NACHERW")).toText().trimmed();
    // Makes the name exactly 50 characters: "Müller" without a K_NACHERW is 7 with the joining
    // blank and gets 43 more, while a longer name is cut.
    m_name = name.leftJustified(kNameLength, QLatin1Char(' '), true);
    m_nummer = kunden().FIELDGET(QStringLiteral("K_NUMMER")).toText();
    accept();
}

void DTADLGKUNSUCHE::PSHUEBERGABELEER()
{
    m_vorname.clear();
    m_name.clear();
    // kOffer takes the place of a customer number here, so callers must not look it up as one.
    m_nummer = QString::fromLatin1(kOffer);
    accept();
}

void DTADLGKUNSUCHE::PSHKUNDENEU()
{
    if (platform::gui::questionBox(QStringLiteral("Neueintrag"),
                                   QStringLiteral("Möchten Sie einen Kunden mit Kundennummer jetzt anlegen?"),
                                   MessageButtons::YesNo, MessageIcon::Warning)
        != MessageAnswer::Yes)
        return;
    std::uint32_t recno = 0;
    {
        // The inner block destroys the entry dialog before this one goes to the new record in its
        // own table.
        DTADLGKUN_SUCHE_NEU entry(this);
        // The number is settled once the constructor returns, so it can be read before Show().
        recno = entry.NEUESATZNUMMER();
        entry.Show();
    }
    // Hands the new customer over at once, which also closes this dialog; with 0 or a record that
    // cannot be reached the picker stays open.
    if (recno != 0 && kunden().GoTo(recno))
        PSHUEBERGABE();
}
