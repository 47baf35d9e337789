#include "shell/feldanzeige_browser.h"

#include "db/base/dbf_browser.h"
#include "platform/gui/grid_array_server.h"
#include "admin/global_text.h"

#include <utility>

using platform::dataserver::FieldValue;
using platform::gui::GridArrayServer;

namespace {

const QString kKundendialog = QStringLiteral("KUNDENDIALOG");

struct Alignment {
    const char* name;
    int value;
    const char* text;
};

constexpr Alignment kAlignments[] = {
    {"BALIGN_AUTO", 0, "AUTOMATISCH"},   {"BALIGN_LEFT", 1, "LINKS"},  {"BALIGN_RIGHT", 2, "RECHTS"},
    {"BALIGN_CENTER", 3, "ZENTRIERT"},   {"BALIGN_TOP", 256, "OBEN"},  {"BALIGN_BOTTOM", 512, "UNTEN"},
    {"BALIGN_VCENTER", 768, "MITTIG"},
};

// The grid-layout table, in the order of window, kind, user and position.
class LayoutTable : public dbF_Browser {
public:
    LayoutTable()
    {
        if (Used())
            SETORDER(QStringLiteral("F02"));
    }
    QString text(const char* field) { return FIELDGET(field).toText(); }
    // Window, kind and user of the current record, as the key holds them.
    QString keyOfRecord() { return text("F_FENSTER") + text("F_ART") + text("F_USER"); }
};

// Appends the rows of the open table's layout at the cursor while their key matches.
std::vector<LayoutRow> KOPIERE_DBF_INS_ARRAY(LayoutTable& table, const QString& key, QString& aktiv,
                                             const FELDANZEIGE_BROWSER& layout)
{
    std::vector<LayoutRow> rows;
    while (!table.EoF() && table.keyOfRecord() == key) {
        LayoutRow row;
        row.muss = table.FIELDGET("F_MUSS").toLogic();
        row.folge = table.text("F_FOLGE");
        row.sichtbar = table.FIELDGET("F_FELD_AKT").toLogic();
        row.indiziert = table.FIELDGET("F_FELD_IND").toLogic();
        row.feld = table.text("F_FELD_NAM").trimmed();
        row.beschreibung = layout.FELD_FELDBSCHREIBUNG(row.feld);
        row.ausrichtung = table.text("F_FELD_AUS").trimmed();
        row.caption = table.text("F_FELD_CAP").trimmed();
        row.laenge = static_cast<int>(table.FIELDGET("F_FELD_LAE").toNumber());
        rows.push_back(row);
        aktiv = table.text("F_AKTIV");
        table.Skip();
    }
    return rows;
}

// Writes the stored elements of a row into the current record.
void FUELLE_DBF_FELDER(LayoutTable& table, const LayoutRow& row, const QString& aktiv)
{
    table.FIELDPUT("F_AKTIV", aktiv);
    table.FIELDPUT("F_MUSS", row.muss);
    table.FIELDPUT("F_FOLGE", row.folge);
    table.FIELDPUT("F_FELD_AKT", row.sichtbar);
    table.FIELDPUT("F_FELD_IND", row.indiziert);
    table.FIELDPUT("F_FELD_NAM", row.feld);
    table.FIELDPUT("F_FELD_AUS", row.ausrichtung);
    table.FIELDPUT("F_FELD_CAP", row.caption);
    table.FIELDPUT("F_FELD_LAE", row.laenge);
}

void FUELLE_DBF_APPEND(LayoutTable& table, const std::vector<LayoutRow>& rows, const QString& fenster,
                       const QString& art, const QString& aktiv, const QString& user)
{
    for (const LayoutRow& row : rows) {
        if (!table.append())
            continue;
        table.FIELDPUT("F_FENSTER", fenster);
        table.FIELDPUT("F_ART", art);
        table.FIELDPUT("F_USER", user);
        FUELLE_DBF_FELDER(table, row, aktiv);
        table.Commit();
        table.UNlock();
    }
}

std::vector<LayoutRow> _KUNDENDIALOG_STANDARD()
{
    return {
        {true, "01", true, true, "K_NUMMER", "Kund-Nr", "BALIGN_LEFT", "K.-Nr.", 60},
        {false, "02", true, false, "K_Vorname", "Vorname", "BALIGN_LEFT", "Vorname", 70},
        {true, "03", true, true, "K_Nachname", "Nachname", "BALIGN_LEFT", "Nachnme", 120},
        {false, "04", true, true, "K_LAND", "Land", "BALIGN_LEFT", "L.", 0},
        {false, "05", true, true, "K_PLZ", "PLZ", "BALIGN_LEFT", "PLZ", 0},
        {false, "06", true, true, "K_ORT", "Ort", "BALIGN_LEFT", "Ort", 100},
        {false, "07", false, false, "K_STRASSE", "Straße", "BALIGN_LEFT", "Straße", 150},
        {false, "08", false, false, "K_GEBDAT", "Geb-Dat", "BALIGN_AUTO", "Geb.Dat.", 10},
        {false, "09", true, false, "K_TELPRIV", "Telefon", "BALIGN_LEFT", "Telefon", 80},
        {false, "10", true, false, "K_TELMOB", "Mobil", "BALIGN_LEFT", "Mobil", 0},
    };
}

} // namespace

FELDANZEIGE_BROWSER::FELDANZEIGE_BROWSER(const QString& fenster, const QString& modus)
    : m_user(globalText("USER").trimmed())
    , m_fenster(fenster)
{
    if (modus == QLatin1String("NORMALAUFRUF"))
        FUELL_BROWSER_NORMALAUFRUF();
    else if (modus == QLatin1String("CHECKUSER"))
        CHECK_DBF();
}

QString FELDANZEIGE_BROWSER::key(const QString& art) const
{
    const QString user = art == QLatin1String("USER") ? m_user : QString();
    return m_fenster.leftJustified(30, QLatin1Char(' '), true) + art.leftJustified(10, QLatin1Char(' '), true)
           + user.leftJustified(10, QLatin1Char(' '), true);
}

QVariant FELDANZEIGE_BROWSER::AUSRICHTUNG(const QString& text, const QString& richtung)
{
    const QString wanted = text.trimmed();
    for (const Alignment& a : kAlignments) {
        if (richtung == QLatin1String("WERT") && QString::fromLatin1(a.name).startsWith(wanted))
            return a.value;
        if (richtung == QLatin1String("TEXT") && QString::fromLatin1(a.name).startsWith(wanted))
            return QString::fromLatin1(a.text);
        if (richtung == QLatin1String("VORLAGE") && QString::fromLatin1(a.text).startsWith(wanted))
            return QString::fromLatin1(a.name);
    }
    return {};
}

std::vector<LayoutRow> FELDANZEIGE_BROWSER::FENSTER_AUFRUF() const
{
    return m_fenster == kKundendialog ? _KUNDENDIALOG_STANDARD() : std::vector<LayoutRow>();
}

QString FELDANZEIGE_BROWSER::FELD_FELDBSCHREIBUNG(const QString& feld) const
{
    const QString wanted = feld.trimmed();
    const std::vector<LayoutRow> rows = FENSTER_AUFRUF();
    for (const LayoutRow& row : rows)
        if (row.feld.startsWith(wanted))
            return row.beschreibung;
    for (const LayoutRow& row : rows)
        if (row.beschreibung.startsWith(wanted))
            return row.beschreibung;
    return {};
}

void FELDANZEIGE_BROWSER::FUELL_BROWSER_NORMALAUFRUF()
{
    std::vector<LayoutRow> rows;
    bool useDefault = true;
    {
        LayoutTable table;
        if (table.Used() && table.SEEK(key(QStringLiteral("USER")))) {
            if (table.text("F_AKTIV") == QLatin1String("X")) {
                rows = KOPIERE_DBF_INS_ARRAY(table, key(QStringLiteral("USER")), m_aktiv, *this);
                useDefault = false;
            } else if (table.SEEK(key(QStringLiteral("ALLGEMEIN"))) && table.text("F_AKTIV") == QLatin1String("X")) {
                rows = KOPIERE_DBF_INS_ARRAY(table, key(QStringLiteral("ALLGEMEIN")), m_aktiv, *this);
                useDefault = false;
            }
        }
        if (table.Used())
            table.Close();
    }
    FUELL_BROWSER(useDefault ? FENSTER_AUFRUF() : rows);
}

void FELDANZEIGE_BROWSER::FUELL_BROWSER(const std::vector<LayoutRow>& rows)
{
    for (const LayoutRow& row : rows) {
        if (!row.sichtbar)
            continue;
        m_namen << row.feld;
        m_eigenschaften.push_back({row.feld, AUSRICHTUNG(row.ausrichtung, QStringLiteral("WERT")), row.caption, row.laenge});
        ++m_anzahl;
    }
}

void FELDANZEIGE_BROWSER::CHECK_DBF()
{
    LayoutTable table;
    if (!table.Used())
        return;
    if (!table.SEEK(key(QStringLiteral("USER")) + QStringLiteral("01")))
        FUELLE_DBF_APPEND(table, FENSTER_AUFRUF(), m_fenster, QStringLiteral("USER"), QStringLiteral("X"), m_user);
    if (!table.SEEK(key(QStringLiteral("ALLGEMEIN")) + QStringLiteral("01")))
        FUELLE_DBF_APPEND(table, FENSTER_AUFRUF(), m_fenster, QStringLiteral("ALLGEMEIN"), QString(), QString());
    table.Close();
}

std::vector<LayoutRow> FELDANZEIGE_BROWSER::storedLayout(const QString& art)
{
    std::vector<LayoutRow> rows;
    LayoutTable table;
    if (!table.Used())
        return rows;
    if (table.SEEK(key(art)))
        rows = KOPIERE_DBF_INS_ARRAY(table, key(art), m_aktiv, *this);
    table.Close();
    return rows;
}

platform::gui::GridArrayServer* FELDANZEIGE_BROWSER::newEditingTable()
{
    return new GridArrayServer({{"MUSSFELd", 'L', 1},
                                {"FELDFOLGE", 'C', 2},
                                {"Feldname", 'C', 10},
                                {"FeldBez", 'C', 10},
                                {"Sichtbar", 'L', 1},
                                {"Ausricht", 'C', 20},
                                {"Caption", 'c', 15},
                                {"Laenge", 'N', 3}});
}

GridArrayServer& FELDANZEIGE_BROWSER::FUELLE_ARRAYSERVER(const QString& quelle, GridArrayServer& tabelle)
{
    std::vector<LayoutRow> rows;
    if (quelle == QLatin1String("STANDARD"))
        rows = FENSTER_AUFRUF();
    else if (quelle == QLatin1String("USER") || quelle == QLatin1String("ALLGEMEIN"))
        rows = storedLayout(quelle);
    tabelle.zap();
    for (const LayoutRow& row : rows) {
        tabelle.append();
        tabelle.fieldPut("MUSSFELD", row.muss);
        tabelle.fieldPut("FELDFOLGE", row.folge.trimmed());
        tabelle.fieldPut("FELDNAME", row.feld.trimmed());
        tabelle.fieldPut("FELDBEZ", FELD_FELDBSCHREIBUNG(row.feld).trimmed());
        tabelle.fieldPut("SICHTBAR", row.sichtbar);
        tabelle.fieldPut("AUSRICHT", AUSRICHTUNG(row.ausrichtung, QStringLiteral("TEXT")).toString().trimmed());
        tabelle.fieldPut("CAPTION", row.caption.trimmed());
        tabelle.fieldPut("LAENGE", row.laenge);
    }
    return tabelle;
}

void FELDANZEIGE_BROWSER::FUELLE_DBF_AUS_ARRAYSERVER(GridArrayServer& tabelle, const QString& fenster,
                                                     const QString& art, const QString& aktiv)
{
    m_fenster = fenster;
    std::vector<LayoutRow> rows;
    if (art == QLatin1String("USER") || art == QLatin1String("ALLGEMEIN"))
        rows = storedLayout(art);
    tabelle.setOrderExpression(QStringLiteral("Server:FELDFOLGE"));
    for (tabelle.goTop(); !tabelle.eof(); tabelle.skip()) {
        const QString feld = tabelle.fieldGet("FELDNAME").toText().trimmed();
        for (LayoutRow& row : rows) {
            if (row.feld != feld)
                continue;
            row.folge = tabelle.fieldGet("FELDFOLGE").toText();
            row.sichtbar = tabelle.fieldGet("SICHTBAR").toLogic();
            row.ausrichtung = AUSRICHTUNG(tabelle.fieldGet("AUSRICHT").toText(), QStringLiteral("VORLAGE")).toString();
            row.caption = tabelle.fieldGet("CAPTION").toText();
            row.laenge = static_cast<int>(tabelle.fieldGet("LAENGE").toNumber());
            break;
        }
    }
    if (rows.empty())
        return;

    LayoutTable table;
    if (!table.Used())
        return;
    std::vector<std::pair<std::uint32_t, std::size_t>> targets;
    if (table.SEEK(key(art))) {
        while (!table.EoF() && table.keyOfRecord() == key(art)) {
            const QString feld = table.text("F_FELD_NAM").trimmed();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].feld == feld) {
                    targets.emplace_back(table.RECNO(), i);
                    break;
                }
            }
            table.Skip();
        }
    }
    for (const auto& [recno, index] : targets) {
        if (!table.GoTo(recno) || !table.RLOCK())
            continue;
        FUELLE_DBF_FELDER(table, rows[index], aktiv);
        table.Commit();
        table.UNlock();
    }
    table.Close();
}
