/*
 * Offers the template kinds that suit the area, ticks the present one and turns the button ticked
 * at "OK" into the answer. The constructor and PSHOK share the button names, which must match
 * those of the form. Cancelling leaves the answer empty, which callers can tell from "LEER", the
 * deliberate choice of no template.
 */
#include "print/dlgdruckvorlage.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Choice {
    const char* button;
    const char* kind;
};

// ORDER TEMPLATE-CHOICES: the order in which "OK" tests the buttons.
constexpr Choice kChoices[] = {
    {"RDB_ANGEBOT", "ANGEBOT"},
    {"RDB_ZEZEDAZO", "RECHNUNG"},
    {"RDB_BESTAETIGUNG", "BESTAETIGUNG"},
    {"RDB_LIEFERSCHEIN", "LIEFERSCHEIN"},
};

} // namespace

DLGDRUCKVORLAGE::DLGDRUCKVORLAGE(QWidget* owner, const QString& description, const QString& kind,
                                 const QString& area)
    : DLGDRUCKVORLAGE_VO(owner)
{
    bindCommands<DLGDRUCKVORLAGE>({{"PSHOK", &DLGDRUCKVORLAGE::PSHOK}, {"PSHABBRUCH", &DLGDRUCKVORLAGE::PSHABBRUCH}});
    control<QPushButton>(QStringLiteral("PSHOK"))->setDefault(true);
    control<QLabel>(QStringLiteral("TXTBEZEICH"))->setText(description.trimmed());
    // Stays ticked when the kind is empty or does not belong to the area, for instance "RECHNUNG"
    // in an offer area.
    const char* ticked = "RDB_KEINE_VORLAGE";
    if (area.startsWith(QLatin1String("ANGEBOT"))) {
        for (const char* other : {"RDB_BESTAETIGUNG", "RDB_LIEFERSCHEIN", "RDB_ZEZEDAZO"})
            radio(other)->setEnabled(false);
        // Comparing only the start lets a kind padded with blanks match.
        if (kind.startsWith(QLatin1String("ANGEBOT")))
            ticked = "RDB_ANGEBOT";
    } else {
        radio("RDB_ANGEBOT")->setEnabled(false);
        if (kind.startsWith(QLatin1String("RECHNUNG")))
            ticked = "RDB_ZEZEDAZO";
        else if (kind.startsWith(QLatin1String("LIEFERSCHEIN")))
            ticked = "RDB_LIEFERSCHEIN";
        else if (kind.startsWith(QLatin1String("BESTAETIGUNG")))
            ticked = "RDB_BESTAETIGUNG";
    }
    radio(ticked)->setChecked(true);
}

void DLGDRUCKVORLAGE::PSHOK()
{
    // The button for no template is not in kChoices, so the loop finds nothing and this value
    // remains.
    m_choice = QStringLiteral("LEER");
    for (const Choice& choice : kChoices) {
        if (radio(choice.button)->isChecked()) {
            m_choice = QLatin1String(choice.kind);
            break;
        }
    }
    accept();
}

void DLGDRUCKVORLAGE::PSHABBRUCH()
{
    m_choice.clear();
    reject();
}
