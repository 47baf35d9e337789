// Which columns a grid shows, in which order, with which caption, alignment and width: the user's
// own layout, the window's general layout or the built-in default, stored one record per column in
// the grid-layout table "F_Browser.DBF".
#pragma once

#include "db/base/gridlayouts.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace platform::gui {
class GridArrayServer;
}

// What the grid of a shown column receives.
struct ColumnProperties {
    QString feld;
    QVariant ausrichtung;     // the alignment value, empty for an unknown name
    QString caption;
    int laenge = 0;
};

class FELDANZEIGE_BROWSER {
public:
    // Mode "NORMALAUFRUF" loads the layout in use, "CHECKUSER" makes the stored layouts exist,
    // any other mode does nothing more.
    FELDANZEIGE_BROWSER(const QString& fenster, const QString& modus);

    unsigned FELDANZAHL() const { return m_anzahl; }
    const QStringList& FELDNAMENLISTE() const { return m_namen; }
    const std::vector<ColumnProperties>& FELDEIGENSAFTENLISTE() const { return m_eigenschaften; }
    const QString& AKTUELLE_EINSTELLUNG() const { return m_aktiv; }

    // Direction "WERT": name to value; "TEXT": name to German text; "VORLAGE": German text to name.
    static QVariant AUSRICHTUNG(const QString& text, const QString& richtung);
    // The built-in default of the window (only "KUNDENDIALOG" has one).
    std::vector<GridColumn> FENSTER_AUFRUF() const;
    QString FELD_FELDBSCHREIBUNG(const QString& feld) const;

    // Empties the editing table and fills it from "STANDARD", "USER" or "ALLGEMEIN".
    platform::gui::GridArrayServer& FUELLE_ARRAYSERVER(const QString& quelle, platform::gui::GridArrayServer& tabelle);
    // Writes the edited rows back into the stored layout of that kind; nothing when it has no rows.
    void FUELLE_DBF_AUS_ARRAYSERVER(platform::gui::GridArrayServer& tabelle, const QString& fenster,
                                    const QString& art, const QString& aktiv);

    // The editing table's structure.
    static platform::gui::GridArrayServer* newEditingTable();

private:
    void FUELL_BROWSER_NORMALAUFRUF();
    void FUELL_BROWSER(const std::vector<GridColumn>& rows);
    void CHECK_DBF();
    // The stored layout of a kind, remembering its active mark.
    std::vector<GridColumn> storedLayout(const QString& art);

    std::vector<ColumnProperties> m_eigenschaften;
    QStringList m_namen;
    unsigned m_anzahl = 0;
    QString m_user;
    QString m_fenster;
    QString m_aktiv;
};
