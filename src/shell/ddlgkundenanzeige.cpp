/*
 * Shows the address of one customer and lets the user swap it for another's. The number in
 * m_nummer drives it: the constructor and the picker set it, FUELLEFELDER looks it up and fills
 * the edits, and PSHOK takes the number back from the first edit. Cancelling empties it, so the
 * caller can tell the two endings apart by the number alone.
 */
#include "shell/ddlgkundenanzeige.h"

#include "db/master/dbkunden.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "shell/customer_picker.h"

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MessageButtons;
using platform::gui::MessageIcon;

namespace {

// The edits of the address, top to bottom, with the customer field each shows.
constexpr std::array<std::pair<const char*, const char*>, 9> kLines{{
    {"SLE01", "K_NUMMER"}, {"SLE2", "K_ANREDE"}, {"SLE3", "K_VORNAME"}, {"SLE4", "K_NACHNAME"}, {"SLE5", "K_NACHERW"},
    {"SLE6", "K_STRASSE"}, {"SLE7", "K_LAND"}, {"SLE8", "K_PLZ"}, {"SLE9", "K_ORT"},
}};

} // namespace

DDLGKUNDENANZEIGE::DDLGKUNDENANZEIGE(QWidget* owner, const QString& kundennummer, const QString& caption,
                                     const std::array<QString, 4>& actions)
    : DDLGKUNDENANZEIGE_VO(owner)
    , m_nummer(kundennummer)
    , m_actions(actions)
{
    addCommands<DDLGKUNDENANZEIGE>({{"PSHOK", &DDLGKUNDENANZEIGE::PSHOK},
                                    {"PSHABBRUCH", &DDLGKUNDENANZEIGE::PSHABBRUCH},
                                    {"PSHANSCHRIFTAENDERN", &DDLGKUNDENANZEIGE::PSHANSCHRIFTAENDERN}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    setWindowTitle(caption);
    FUELLEFELDER();
}

// A blank number, or one that is not found, leaves the edits as they were; only the second case
// tells the user.
void DDLGKUNDENANZEIGE::FUELLEFELDER()
{
    dbkunden customers;
    // SEEK searches the order in force, so the order is set first.
    customers.SETORDER(QStringLiteral("K01"));
    if (!m_nummer.trimmed().isEmpty()) {
        if (customers.SEEK(platform::dataserver::FieldValue(m_nummer), false)) {
            for (const auto& [edit, field] : kLines)
                control<FieldEdit>(QString::fromLatin1(edit))
                    ->setText(customers.FIELDGET(QString::fromLatin1(field)).toText().trimmed());
        } else {
            platform::gui::infoBox(QStringLiteral("HINWEIS!"),
                                   QStringLiteral("Der Kunde mit der Kundennummer >") + m_nummer
                                       + QStringLiteral(" < ist nicht mehr in der Kundendatenbank!"));
        }
    }
    customers.Close();
}

// Reads the edits and not the table, which is closed again after each fill, so the name matches
// the address on view.
QString DDLGKUNDENANZEIGE::VORNACHNAME() const
{
    const QString first = control<FieldEdit>(QStringLiteral("SLE3"))->text().trimmed();
    const QString last = control<FieldEdit>(QStringLiteral("SLE4"))->text().trimmed();
    return first.isEmpty() ? last : first + QLatin1Char(' ') + last;
}

void DDLGKUNDENANZEIGE::PSHOK()
{
    // The number on view counts, not m_nummer: after a failed look-up the edits still show the
    // customer before. With no customer shown, OK does nothing and the dialog stays open.
    const QString number = control<FieldEdit>(QStringLiteral("SLE01"))->text().trimmed();
    if (number.isEmpty())
        return;
    m_nummer = number;
    accept();
}

void DDLGKUNDENANZEIGE::PSHABBRUCH()
{
    reject();
}

void DDLGKUNDENANZEIGE::reject()
{
    // Cleared here and not in PSHABBRUCH, so that cancelling without the button empties the number
    // too.
    m_nummer.clear();
    DDLGKUNDENANZEIGE_VO::reject();
}

bool DDLGKUNDENANZEIGE::changeAccepted() const
{
    QString done;
    // Empty steps add a line break as well; four of them trim to nothing, and no question is
    // asked.
    for (const QString& action : m_actions)
        done += action + QStringLiteral("\r\n");
    if (done.trimmed().isEmpty())
        return true;
    return platform::gui::questionBox(QStringLiteral("HINWEIS!"),
                                      QStringLiteral("Möchten Sie wirklich Änderungen an der Anschrift vornehmen?\r\n"
                                                     "Folgende Aktionen wurden schon ausgeführt!\r\n\r\n")
                                          + done,
                                      MessageButtons::YesNo, MessageIcon::Warning)
           == MessageAnswer::Yes;
}

void DDLGKUNDENANZEIGE::PSHANSCHRIFTAENDERN()
{
    // The number is replaced before the question is put, so the old one is kept to go back to on
    // "No".
    const QString kept = m_nummer;
    {
        const std::unique_ptr<CustomerPicker> picker = CustomerPicker::factory().make(this, m_nummer);
        picker->Show();
        // A picker left without a choice keeps the current number.
        if (!picker->K_NUMMER().isEmpty())
            m_nummer = picker->K_NUMMER();
    }
    if (changeAccepted())
        FUELLEFELDER();
    else
        m_nummer = kept;
}
