/*
 * Reads, creates and rewrites the column layouts of the grids, and falls back to a layout built
 * into the code. Each operation opens the browser table for itself, selects one order, seeks a
 * blank-filled key and walks the records while their key stays the same. The order and the seek
 * must therefore come before collect or the loop in save. Descriptions are never stored; they are
 * looked up in the built-in layout on reading. The alignment lookups work on a constant table and
 * touch no file.
 */
#include "db/base/gridlayouts.h"

#include "db/base/dbf_browser.h"

#include <cstdint>
#include <utility>

namespace {

const QString kUser = QStringLiteral("USER");
const QString kGeneral = QStringLiteral("ALLGEMEIN");
// Sorts by window, kind, user and then column position, as the seeks below rely on: a 50-character
// layout key is the start of the keys of all its columns.
const QString kOrder = QStringLiteral("F02");

struct Alignment {
    const char* name;
    int value;
    const char* text;
};

// The centred values are the sums of their two sides: 3 = 1 + 2 and 768 = 256 + 512. The sequence
// matters, because findAlignment returns the first match.
constexpr Alignment kAlignments[] = {
    {"BALIGN_AUTO", 0, "AUTOMATISCH"},   {"BALIGN_LEFT", 1, "LINKS"},  {"BALIGN_RIGHT", 2, "RECHTS"},
    {"BALIGN_CENTER", 3, "ZENTRIERT"},   {"BALIGN_TOP", 256, "OBEN"},  {"BALIGN_BOTTOM", 512, "UNTEN"},
    {"BALIGN_VCENTER", 768, "MITTIG"},
};

// The first alignment whose name (or German word) begins with the trimmed text.
const Alignment* findAlignment(const QString& text, bool byWord)
{
    const QString wanted = text.trimmed();
    for (const Alignment& a : kAlignments) {
        // The entry must begin with the wanted text, not the reverse, and case counts: "BALIGN_C"
        // finds BALIGN_CENTER, "balign_c" nothing. A blank text matches the first entry,
        // BALIGN_AUTO.
        if (QString::fromLatin1(byWord ? a.text : a.name).startsWith(wanted))
            return &a;
    }
    return nullptr;
}

QString fitted(const QString& text, int width)
{
    // Cutting comes before filling, so the result has exactly `width` characters: "KUNDENDIALOG"
    // at 30 gets 18 blanks, a longer name loses its end.
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

// The general layout belongs to no user.
QString userOf(const QString& kind, const QString& user)
{
    return kind == kUser ? user : QString();
}

// Field names match without regard to case: the table check and the built-in layout spell them
// differently ("K_Vorname", "K_VORNAME").
bool sameField(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool inUse(dbF_Browser& table)
{
    return table.F_AKTIV.value() == QLatin1String("X");
}

QString keyOfRecord(dbF_Browser& table)
{
    // Not trimmed on purpose: the result is compared with layoutKey, which counts the blanks that
    // fill each part.
    return table.F_FENSTER.value() + table.F_ART.value() + table.F_USER.value();
}

// The layout's records from the current one on, while they belong to the layout of `key`.
GridLayout collect(dbF_Browser& table, const QString& key, const QString& window)
{
    GridLayout layout;
    // Expects the table to stand on the layout's first record in the order kOrder, so the columns
    // arrive sorted by position. A failed read gives a blank key part and so ends the loop as
    // well.
    for (; !table.EoF() && keyOfRecord(table) == key; table.Skip()) {
        GridColumn column;
        column.muss = table.F_MUSS.value();
        column.folge = table.F_FOLGE.value();
        column.shown = table.F_FELD_AKT.value();
        column.indexed = table.F_FELD_IND.value();
        column.field = table.F_FELD_NAM.value().trimmed();
        column.description = GridLayouts::description(window, column.field);
        column.alignment = table.F_FELD_AUS.value().trimmed();
        column.caption = table.F_FELD_CAP.value().trimmed();
        column.width = static_cast<int>(table.F_FELD_LAE.value());
        if (layout.columns.empty())
            layout.aktiv = table.F_AKTIV.value().trimmed();  // the layout's first record tells
        layout.columns.push_back(column);
    }
    return layout;
}

// The stored part of a column and the layout's active mark, into the current record.
void writeColumn(dbF_Browser& table, const GridColumn& column, const QString& aktiv)
{
    // Neither locks nor commits: the caller must hold the record and afterwards commit and unlock
    // it. The description is left out because it has no field.
    table.F_AKTIV.assign(aktiv);
    table.F_MUSS.assign(column.muss);
    table.F_FOLGE.assign(column.folge);
    table.F_FELD_AKT.assign(column.shown);
    table.F_FELD_IND.assign(column.indexed);
    table.F_FELD_NAM.assign(column.field);
    table.F_FELD_AUS.assign(column.alignment);
    table.F_FELD_CAP.assign(column.caption);
    table.F_FELD_LAE.assign(column.width);
}

// A row whose append fails is skipped.
void appendLayout(dbF_Browser& table, const QString& window, const QString& kind, const QString& user,
                  const QString& active)
{
    for (const GridColumn& column : GridLayouts::builtIn(window)) {
        if (!table.append())
            continue;
        // Cut to the same lengths as in layoutKey, so that a later seek for a long window or user
        // name finds these records.
        table.F_FENSTER.assign(window.left(30));
        table.F_ART.assign(kind);
        table.F_USER.assign(user.left(10));
        writeColumn(table, column, active);
        table.Commit();
        table.UNlock();
    }
}

} // namespace

QString GridLayouts::layoutKey(const QString& window, const QString& kind, const QString& user)
{
    return fitted(window, 30) + fitted(kind, 10) + fitted(user, 10);
}

GridLayout GridLayouts::read(const QString& window, const QString& user)
{
    GridLayout layout;
    dbF_Browser table;
    if (table.Used() && table.SETORDER(kOrder)) {
        const QString own = layoutKey(window, kUser, user);
        const QString general = layoutKey(window, kGeneral, QString());
        // The seek lands on the layout's first column, the one whose mark inUse has to test. The
        // second seek moves the table to the general layout, so the next inUse tests that one
        // instead.
        if (table.SEEK(own)) {
            if (inUse(table))
                layout = collect(table, own, window);
            else if (table.SEEK(general) && inUse(table))
                layout = collect(table, general, window);
        }
    }
    if (table.Used())
        table.Close();
    if (layout.columns.empty())
        layout.columns = builtIn(window);
    return layout;
}

GridLayout GridLayouts::stored(const QString& window, const QString& kind, const QString& user)
{
    GridLayout layout;
    dbF_Browser table;
    if (!table.Used())
        return layout;
    // userOf drops the user for the general layout, whose records are stored with a blank user.
    const QString key = layoutKey(window, kind, userOf(kind, user));
    if (table.SETORDER(kOrder) && table.SEEK(key))
        layout = collect(table, key, window);
    table.Close();
    return layout;
}

void GridLayouts::check(const QString& window, const QString& user)
{
    dbF_Browser table;
    if (!table.Used())
        return;
    if (table.SETORDER(kOrder)) {
        // Seeks the complete key of the first column, so a layout counts as present only when it
        // has a record at position "01".
        if (!table.SEEK(layoutKey(window, kUser, user) + QStringLiteral("01")))
            appendLayout(table, window, kUser, user, QStringLiteral("X"));
        if (!table.SEEK(layoutKey(window, kGeneral, QString()) + QStringLiteral("01")))
            appendLayout(table, window, kGeneral, QString(), QString());
    }
    table.Close();
}

void GridLayouts::save(const QString& window, const QString& kind, const QString& user,
                       const std::vector<GridColumn>& columns, const QString& aktiv)
{
    if (columns.empty())
        return;
    dbF_Browser table;
    if (!table.Used())
        return;
    // Record numbers first: rewriting a column's position moves it within the order.
    std::vector<std::pair<std::uint32_t, std::size_t>> targets;
    const QString key = layoutKey(window, kind, userOf(kind, user));
    if (table.SETORDER(kOrder) && table.SEEK(key)) {
        // Collects without writing. If a column were moved from "02" to "09" during this walk,
        // Skip would continue from "09" and miss those between.
        for (; !table.EoF() && keyOfRecord(table) == key; table.Skip()) {
            const QString field = table.F_FELD_NAM.value().trimmed();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // The stored name is trimmed but the caller's is compared as given, so it must
                // carry no blanks. With duplicate names the first one wins.
                if (sameField(columns[i].field, field)) {
                    targets.emplace_back(table.RECNO(), i);
                    break;
                }
            }
        }
    }
    for (const auto& [recno, index] : targets) {
        // A record that cannot be reached or locked keeps its old content; the others are still
        // rewritten.
        if (!table.GoTo(recno) || !table.RLOCK())
            continue;
        writeColumn(table, columns[index], aktiv);
        table.Commit();
        table.UNlock();
    }
    table.Close();
}

std::vector<GridColumn> GridLayouts::builtIn(const QString& window)
{
    if (window != QLatin1String("KUNDENDIALOG"))
        return {};
    const QString left = QStringLiteral("BALIGN_LEFT");
    // The values follow the member order of GridColumn, so inserting a member there shifts every
    // row. Positions are text and need the leading zero: "10" would sort before "9", but comes
    // after "09".
    return {
        {true, QStringLiteral("01"), true, true, QStringLiteral("K_NUMMER"), QStringLiteral("Kund-Nr"), left, QStringLiteral("K.-Nr."), 60},
        {false, QStringLiteral("02"), true, false, QStringLiteral("K_Vorname"), QStringLiteral("Vorname"), left, QStringLiteral("Vorname"), 70},
        {true, QStringLiteral("03"), true, true, QStringLiteral("K_Nachname"), QStringLiteral("Nachname"), left, QStringLiteral("Nachname"), 120},
        {false, QStringLiteral("04"), true, true, QStringLiteral("K_LAND"), QStringLiteral("Land"), left, QStringLiteral("L."), 0},
        {false, QStringLiteral("05"), true, true, QStringLiteral("K_PLZ"), QStringLiteral("PLZ"), left, QStringLiteral("PLZ"), 0},
        {false, QStringLiteral("06"), true, true, QStringLiteral("K_ORT"), QStringLiteral("Ort"), left, QStringLiteral("Ort"), 100},
        {false, QStringLiteral("07"), false, false, QStringLiteral("K_STRASSE"), QStringLiteral("Straße"), left, QStringLiteral("Straße"), 150},
        {false, QStringLiteral("08"), false, false, QStringLiteral("K_GEBDAT"), QStringLiteral("Geb-Dat"), QStringLiteral("BALIGN_AUTO"), QStringLiteral("Geb.Dat."), 10},
        {false, QStringLiteral("09"), true, false, QStringLiteral("K_TELPRIV"), QStringLiteral("Telefon"), left, QStringLiteral("Telefon"), 80},
        {false, QStringLiteral("10"), true, false, QStringLiteral("K_TELMOB"), QStringLiteral("Mobil"), left, QStringLiteral("Mobil"), 0},
    };
}

QString GridLayouts::description(const QString& window, const QString& field)
{
    const QString wanted = field.trimmed();
    const std::vector<GridColumn> columns = builtIn(window);
    // Field names are tried in all columns before any description: "k_ort" gives "Ort" here, while
    // "Tel" begins no field name and finds "Telefon" in the second loop, where case counts.
    for (const GridColumn& column : columns) {
        if (column.field.startsWith(wanted, Qt::CaseInsensitive))
            return column.description;
    }
    for (const GridColumn& column : columns) {
        if (column.description.startsWith(wanted))
            return column.description;
    }
    return {};
}

std::vector<GridColumn> GridLayouts::visible(const std::vector<GridColumn>& columns)
{
    std::vector<GridColumn> shown;
    for (const GridColumn& column : columns) {
        if (column.shown)
            shown.push_back(column);
    }
    return shown;
}

std::optional<int> GridLayouts::alignmentValue(const QString& name)
{
    if (const Alignment* a = findAlignment(name, false))
        return a->value;
    // An empty optional rather than 0, because 0 is the value of BALIGN_AUTO.
    return std::nullopt;
}

std::optional<QString> GridLayouts::alignmentText(const QString& name)
{
    if (const Alignment* a = findAlignment(name, false))
        return QString::fromLatin1(a->text);
    return std::nullopt;
}

std::optional<QString> GridLayouts::alignmentName(const QString& text)
{
    // Searches by the German word: "RE" finds "RECHTS" and gives "BALIGN_RIGHT".
    if (const Alignment* a = findAlignment(text, true))
        return QString::fromLatin1(a->name);
    return std::nullopt;
}
