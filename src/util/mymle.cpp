/*
 * Maps menu command names to editing actions and placeholder insertions. menuCommand checks the
 * prefix, cuts it off and upper-cases the rest, tries the fixed editing names first and then
 * searches the placeholder table. Its result tells whether the name was recognised, not whether
 * the text changed.
 */
#include "util/mymle.h"

#include <QTextCursor>
#include <array>

namespace {

// Item and inserted text need not agree: ZIMMERNAME inserts "<<MO_NAME>>".
struct Placeholder {
    // Without the prefix and in upper case, since menuCommand upper-cases the name before
    // comparing.
    const char* item;
    // Decoded as UTF-8 on insertion, because "<<ALLE_GÄSTE>>" holds a character outside ASCII.
    const char* text;
};

// ORDER MENDATENBANKFELDER: the items as the field menu declares them.
constexpr std::array<Placeholder, 52> kPlaceholders{{
    {"NACHNAME", "<<NACHNAME>>"}, {"ZIMMERNAME", "<<MO_NAME>>"}, {"ZIMMERTYPE", "<<MO_TYPE>>"},
    {"TAGESPREIS", "<<TAGESPREIS>>"}, {"MONATSPREIS", "<<MONATSPREIS>>"}, {"ZIMMERBLOCK", "<<ZIMMERBLOCK>>"},
    {"ANREISEDATUM", "<<ANREISETAG>>"}, {"ABREISEDATUM", "<<ABREISETAG>>"}, {"OPTIONSDATUM", "<<OPTIONSDATUM>>"},
    {"GESAMTBETRAG", "<<GESAMTBETRAG>>"}, {"ANZAHLTAGE", "<<ANZAHL_TAGE>>"}, {"ANREDE", "<<ANREDE>>"},
    {"TABULATOR", "<<TAB>>"}, {"ZEZEDAZOSNUMMER", "<<RURI_NR>>"}, {"STATUS", "<<STATUS>>"},
    {"BUCHUNGSKOSTENSTELLE", "<<KOSTENSTELLE>>"}, {"DATETIME", "<<DATE_TIME>>"},
    {"BUCHUNGSKOSTENSTELLENNAME", "<<KS_NAME>>"}, {"VORNAME", "<<VORNAME>>"}, {"ZUSATZ1", "<<ZUSATZ1>>"},
    {"ZUSATZ2", "<<ZUSATZ2>>"}, {"STRASSE", "<<STRASSE>>"}, {"LAND", "<<LAND>>"}, {"POSTLEITZAHL", "<<PLZ>>"},
    {"ORT", "<<ORT>>"}, {"REANREDE", "<<RE_ANREDE>>"}, {"REVORNAME", "<<RE_VORNAME>>"},
    {"RENACHNAME", "<<RE_NACHNAME>>"}, {"RESTATUS", "<<RE_STATUS>>"}, {"REZUSATZ1", "<<RE_ZUSATZ1>>"},
    {"REZUSATZ2", "<<RE_ZUSATZ2>>"}, {"RESTRASSE", "<<RE_STRASSE>>"}, {"RELAND", "<<RE_LAND>>"},
    {"REPOSTLEITZAHL", "<<RE_PLZ>>"}, {"REORT", "<<RE_ORT>>"}, {"HINWEIS", "<<HINWEIS>>"},
    {"REHINWEIS", "<<RE_HINWEIS>>"}, {"ALLEGAESTENAMEN", "<<ALLE_GÄSTE>>"}, {"MACADRESSE", "<<MACADRESSE>>"},
    {"BEANREDE", "<<BE_ANREDE>>"}, {"BEVORNAME", "<<BE_VORNAME>>"}, {"BENACHNAME", "<<BE_NACHNAME>>"},
    {"BESTATUS", "<<BE_STATUS>>"}, {"BEZUSATZ1", "<<BE_ZUSATZ1>>"}, {"BEZUSATZ2", "<<BE_ZUSATZ2>>"},
    {"BESTRASSE", "<<BE_STRASSE>>"}, {"BELAND", "<<BE_LAND>>"}, {"BEPOSTLEITZAHL", "<<BE_PLZ>>"},
    {"BEORT", "<<BE_ORT>>"}, {"BUCHUNGSHINWEIS", "<<B_HINWEIS>>"}, {"BUCHUNGSMIETOBJEKTTYP", "<<B_MO_TYP>>"},
    {"BUCHUNGSMIETOBJEKTAUSSTATTUNG", "<<B_MO_AUSSTATTUNG>>"},
}};

const QString kPrefix = QStringLiteral("MENDATENBANKFELDER");

} // namespace

bool MyMLE::menuCommand(const QString& name)
{
    if (!name.startsWith(kPrefix, Qt::CaseInsensitive))
        return false;
    const QString item = name.mid(kPrefix.size()).toUpper();
    // DELETE removes only the selection; without one it changes nothing, and the command still
    // counts as handled.
    if (item == "UNDO")
        undo();
    else if (item == "CUT")
        cut();
    else if (item == "COPY")
        copy();
    else if (item == "DELETE")
        textCursor().removeSelectedText();
    else if (item == "MARKALL")
        selectAll();
    else if (item == "PASTE")
        paste();
    else {
        for (const Placeholder& placeholder : kPlaceholders) {
            if (item == QLatin1String(placeholder.item)) {
                // Replaces the selection, if there is one.
                insertPlainText(QString::fromUtf8(placeholder.text));
                return true;
            }
        }
        // An unknown item, or the bare prefix with nothing after it, leaves the text as it is.
        return false;
    }
    return true;
}

void MyMLE::mousePressEvent(QMouseEvent* event)
{
    // Focus is requested before the base class handles the press and places the caret.
    setFocus(Qt::MouseFocusReason);
    QPlainTextEdit::mousePressEvent(event);
}
