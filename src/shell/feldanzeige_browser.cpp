/*
 * Translates between stored column layouts and the two forms a window needs: property lists for a
 * grid in use, and an editing table for the layout dialog. GridLayouts does the reading, checking
 * and saving; this class picks the source, converts alignments and remembers the active mark. For
 * editing, FUELLE_ARRAYSERVER copies a layout into the table and FUELLE_DBF_AUS_ARRAYSERVER merges
 * the edited rows back.
 */
#include "shell/feldanzeige_browser.h"

#include "platform/gui/grid_array_server.h"
#include "admin/global_text.h"

using platform::gui::GridArrayServer;

namespace {

// An invalid QVariant keeps "no match" apart from a match with empty text.
QVariant orEmpty(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant();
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

// An unknown direction or a text without a match gives an invalid QVariant, which becomes an empty
// string where callers use toString().
QVariant FELDANZEIGE_BROWSER::AUSRICHTUNG(const QString& text, const QString& richtung)
{
    if (richtung == QLatin1String("WERT")) {
        const std::optional<int> value = GridLayouts::alignmentValue(text);
        return value ? QVariant(*value) : QVariant();
    }
    if (richtung == QLatin1String("TEXT"))
        return orEmpty(GridLayouts::alignmentText(text));
    if (richtung == QLatin1String("VORLAGE"))
        return orEmpty(GridLayouts::alignmentName(text));
    return {};
}

std::vector<GridColumn> FELDANZEIGE_BROWSER::FENSTER_AUFRUF() const
{
    return GridLayouts::builtIn(m_fenster);
}

QString FELDANZEIGE_BROWSER::FELD_FELDBSCHREIBUNG(const QString& feld) const
{
    return GridLayouts::description(m_fenster, feld);
}

void FELDANZEIGE_BROWSER::FUELL_BROWSER_NORMALAUFRUF()
{
    const GridLayout layout = GridLayouts::read(m_fenster, m_user);
    m_aktiv = layout.aktiv;
    FUELL_BROWSER(layout.columns);
}

void FELDANZEIGE_BROWSER::FUELL_BROWSER(const std::vector<GridColumn>& rows)
{
    // Name list, properties and count grow together, so index i means the same column in both
    // lists. Nothing is cleared first; a second call would append.
    for (const GridColumn& row : GridLayouts::visible(rows)) {
        m_namen << row.field;
        m_eigenschaften.push_back({row.field, AUSRICHTUNG(row.alignment, QStringLiteral("WERT")), row.caption, row.width});
        ++m_anzahl;
    }
}

void FELDANZEIGE_BROWSER::CHECK_DBF()
{
    GridLayouts::check(m_fenster, m_user);
}

std::vector<GridColumn> FELDANZEIGE_BROWSER::storedLayout(const QString& art)
{
    GridLayout layout = GridLayouts::stored(m_fenster, art, m_user);
    // The mark is taken over only together with rows, so an empty result leaves the earlier mark
    // standing.
    if (!layout.columns.empty())
        m_aktiv = layout.aktiv;
    // A member of a local object is not moved implicitly on return; std::move saves copying the
    // rows.
    return std::move(layout.columns);
}

// The caller owns the returned table; DLGBROWER_EDIT puts it into a unique_ptr.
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

// Any source other than the three known words, like a stored layout without rows, leaves the table
// empty. The caller's table is returned, not a new one.
GridArrayServer& FELDANZEIGE_BROWSER::FUELLE_ARRAYSERVER(const QString& quelle, GridArrayServer& tabelle)
{
    std::vector<GridColumn> rows;
    if (quelle == QLatin1String("STANDARD"))
        rows = FENSTER_AUFRUF();
    else if (quelle == QLatin1String("USER") || quelle == QLatin1String("ALLGEMEIN"))
        rows = storedLayout(quelle);
    tabelle.zap();
    for (const GridColumn& row : rows) {
        tabelle.append();
        tabelle.fieldPut("MUSSFELD", row.muss);
        tabelle.fieldPut("FELDFOLGE", row.folge.trimmed());
        tabelle.fieldPut("FELDNAME", row.field.trimmed());
        tabelle.fieldPut("FELDBEZ", FELD_FELDBSCHREIBUNG(row.field).trimmed());
        tabelle.fieldPut("SICHTBAR", row.shown);
        // The table shows the German text; saving turns it back into the name through "VORLAGE".
        tabelle.fieldPut("AUSRICHT", AUSRICHTUNG(row.alignment, QStringLiteral("TEXT")).toString().trimmed());
        tabelle.fieldPut("CAPTION", row.caption.trimmed());
        tabelle.fieldPut("LAENGE", row.width);
    }
    return tabelle;
}

void FELDANZEIGE_BROWSER::FUELLE_DBF_AUS_ARRAYSERVER(GridArrayServer& tabelle, const QString& fenster,
                                                     const QString& art, const QString& aktiv)
{
    // Must come before storedLayout(), which reads the layout of m_fenster. The object stays on
    // this window afterwards.
    m_fenster = fenster;
    // The stored rows are the base and the edited ones are laid over them. A stored column missing
    // from the table keeps its values, and a table row without a stored column is ignored.
    std::vector<GridColumn> rows;
    if (art == QLatin1String("USER") || art == QLatin1String("ALLGEMEIN"))
        rows = storedLayout(art);
    tabelle.setOrderExpression(QStringLiteral("Server:FELDFOLGE"));
    for (tabelle.goTop(); !tabelle.eof(); tabelle.skip()) {
        const QString feld = tabelle.fieldGet("FELDNAME").toText().trimmed();
        for (GridColumn& row : rows) {
            // Matched by field name without regard to case, because position says nothing after a
            // move. For example, a table row "NAME" with FELDFOLGE "03" gives a stored row "Name"
            // the number "03"; the break then ends the search at this first match.
            if (row.field.compare(feld, Qt::CaseInsensitive) != 0)
                continue;
            row.folge = tabelle.fieldGet("FELDFOLGE").toText();
            row.shown = tabelle.fieldGet("SICHTBAR").toLogic();
            row.alignment = AUSRICHTUNG(tabelle.fieldGet("AUSRICHT").toText(), QStringLiteral("VORLAGE")).toString();
            row.caption = tabelle.fieldGet("CAPTION").toText();
            row.width = static_cast<int>(tabelle.fieldGet("LAENGE").toNumber());
            break;
        }
    }
    GridLayouts::save(m_fenster, art, m_user, rows, aktiv);
}
