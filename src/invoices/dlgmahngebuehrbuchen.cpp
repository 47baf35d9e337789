/*
 * Fills the booking form from the values handed in and turns the user's date and fee back into
 * typed results. PSHOK reads both fields, checks them against each other and closes the dialog
 * with WAHL 1; PSHABBRUCH closes it with WAHL still 0.
 */
#include "invoices/dlgmahngebuehrbuchen.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/message_service.h"
#include "platform/runtime/number_format.h"

using platform::gui::FieldEdit;
using platform::runtime::Date;

DLGMAHNGEBUEHRBUCHEN::DLGMAHNGEBUEHRBUCHEN(QWidget* owner, const Shown& shown)
    : DLGMAHNGEBUEHRBUCHEN_VO(owner)
{
    addCommands<DLGMAHNGEBUEHRBUCHEN>(
        {{"PSHOK", &DLGMAHNGEBUEHRBUCHEN::PSHOK}, {"PSHABBRUCH", &DLGMAHNGEBUEHRBUCHEN::PSHABBRUCH}});
    setDefaultCommand(QStringLiteral("PSHOK"));
    const std::pair<const char*, QString> fields[] = {{"SLETXT", shown.stufe},   {"SLEVOR", shown.mahnbetrag},
                                                      {"SLEW", shown.waehrung},  {"SLEW1", shown.waehrung},
                                                      {"SLEMB", shown.gebuehr},  {"SLEMD", shown.datum}};
    // A value the field cannot hold (a fee of 100 or more) leaves it empty.
    for (const auto& [name, text] : fields)
        static_cast<void>(control<FieldEdit>(QString::fromLatin1(name))->setValue(text));
}

void DLGMAHNGEBUEHRBUCHEN::PSHOK()
{
    m_datum = Date::fromGerman(control<FieldEdit>(QStringLiteral("SLEMD"))->text().trimmed().toStdString());
    m_betrag = platform::runtime::parseNumberPrefix(control<FieldEdit>(QStringLiteral("SLEMB"))->text().trimmed().toStdString());
    // Date and fee go together: both given books, both missing clears.
    if (m_datum.isEmpty() != (m_betrag == 0.0)) {
        // A fee of 5.50 without a date lands here, and so does a date with the fee 0, which counts
        // as missing.
        platform::gui::infoBox(QStringLiteral("INFO"), QStringLiteral("Bitte Datum und Betrag eingeben"));
        // The dialog stays open, but DATUM and BETRAG already hold the half entry; only WAHL 1
        // makes them valid.
        return;
    }
    m_wahl = 1;
    accept();
}

void DLGMAHNGEBUEHRBUCHEN::PSHABBRUCH()
{
    reject();
}
