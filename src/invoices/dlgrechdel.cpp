/*
 * Gets a cut-off date through a second input dialog and keeps the answer for the caller to read
 * once the dialog has closed. VON and OHNEBUCH are set together with a true WAHL, so they count
 * for nothing while WAHL is false.
 */
#include "invoices/dlgrechdel.h"

#include "platform/gui/message_service.h"
#include "util/dlgstring.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using platform::runtime::Date;

DLGRECHDEL::DLGRECHDEL(QWidget* owner, const QString& text)
    : DLGRECHDEL_VO(owner)
{
    addCommands<DLGRECHDEL>({{"PSHOK", &DLGRECHDEL::PSHOK}, {"PSHABBRUCH", &DLGRECHDEL::PSHABBRUCH}});
    control<QLabel>(QStringLiteral("TXT1"))->setText(text);
    setHelpTopic(QStringLiteral("Altrechnung"));
}

void DLGRECHDEL::showEvent(QShowEvent* event)
{
    // The base class handles the event first, so the focus set afterwards is not overridden by it.
    DLGRECHDEL_VO::showEvent(event);
    control<QPushButton>(QStringLiteral("PSHABBRUCH"))->setFocus();
}

void DLGRECHDEL::PSHOK()
{
    dlgString input(this);
    input.Laenge(10);
    // Proposes the day 300 days back: on 27.10.2024 that is 01.01.2024.
    input.Vorgabe(QString::fromStdString(Date::today().addDays(-300).toGerman()));
    input.Maske(QStringLiteral("99.99.9999"));
    input.txt(QStringLiteral("Löschdatum:"));
    input.Caption(QStringLiteral("LÖSCHE GEBUCHTE-ALTRECHNUNGEN"));
    input.Beschreibung(QStringLiteral("Alle Rechnungen die ÄLTER sind LÖSCHEN!"));
    input.Show();
    const Date date = Date::fromGerman(input.rueck().toStdString());
    // Without a usable date nothing is chosen, and the question stays open.
    if (date.isEmpty()) {
        m_wahl = false;
        return;
    }
    if (date >= Date::today()) {
        platform::gui::infoBox(QStringLiteral("INFO!"), QStringLiteral("Löschdatum muß kleiner sein..."));
        return;
    }
    m_wahl = true;
    m_von = date;
    m_ohneBuch = control<QCheckBox>(QStringLiteral("CHKOHNEBUCH"))->isChecked();
    accept();
}

void DLGRECHDEL::PSHABBRUCH()
{
    m_wahl = false;
    reject();
}
