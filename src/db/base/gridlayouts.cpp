#include "db/base/gridlayouts.h"

#include "db/base/dbf_browser.h"

#include <array>
#include <utility>

namespace {

const QString kUser = QStringLiteral("USER");
const QString kGeneral = QStringLiteral("ALLGEMEIN");
const QString kOrder = QStringLiteral("F02");

QString fitted(const QString& text, int width)
{
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

bool inUse(dbF_Browser& table)
{
    return table.F_AKTIV.value() == QLatin1String("X");
}

// The layout's records from the current one on, while they belong to the layout of `key`.
std::vector<GridColumn> collect(dbF_Browser& table, const QString& key, const QString& window)
{
    const std::vector<GridColumn> defaults = GridLayouts::builtIn(window);
    std::vector<GridColumn> columns;
    for (; !table.EoF(); table.Skip()) {
        if (table.F_FENSTER.value() + table.F_ART.value() + table.F_USER.value() != key)
            break;
        GridColumn column;
        column.muss = table.F_MUSS.value();
        column.folge = table.F_FOLGE.value();
        column.shown = table.F_FELD_AKT.value();
        column.indexed = table.F_FELD_IND.value();
        column.field = table.F_FELD_NAM.value().trimmed();
        column.alignment = table.F_FELD_AUS.value().trimmed();
        column.caption = table.F_FELD_CAP.value().trimmed();
        column.width = static_cast<int>(table.F_FELD_LAE.value());
        for (const GridColumn& d : defaults) {
            if (d.field.compare(column.field, Qt::CaseInsensitive) == 0)
                column.description = d.description;
        }
        columns.push_back(column);
    }
    return columns;
}

void appendLayout(dbF_Browser& table, const QString& window, const QString& kind, const QString& user,
                  const QString& active)
{
    for (const GridColumn& column : GridLayouts::builtIn(window)) {
        if (!table.append())
            return;
        table.F_FENSTER.assign(window.left(30));
        table.F_ART.assign(kind);
        table.F_USER.assign(user.left(10));
        table.F_AKTIV.assign(active);
        table.F_MUSS.assign(column.muss);
        table.F_FOLGE.assign(column.folge);
        table.F_FELD_AKT.assign(column.shown);
        table.F_FELD_IND.assign(column.indexed);
        table.F_FELD_NAM.assign(column.field);
        table.F_FELD_AUS.assign(column.alignment);
        table.F_FELD_CAP.assign(column.caption);
        table.F_FELD_LAE.assign(column.width);
        table.Commit();
        table.UNlock();
    }
}

} // namespace

QString GridLayouts::layoutKey(const QString& window, const QString& kind, const QString& user)
{
    return fitted(window, 30) + fitted(kind, 10) + fitted(user, 10);
}

std::vector<GridColumn> GridLayouts::read(const QString& window, const QString& user)
{
    std::vector<GridColumn> columns;
    dbF_Browser table;
    if (table.Used() && table.SETORDER(kOrder)) {
        const QString own = layoutKey(window, kUser, user);
        const QString general = layoutKey(window, kGeneral, QString());
        if (table.SEEK(own)) {
            if (inUse(table))
                columns = collect(table, own, window);
            else if (table.SEEK(general) && inUse(table))
                columns = collect(table, general, window);
        }
    }
    if (table.Used())
        table.Close();
    return columns.empty() ? builtIn(window) : columns;
}

void GridLayouts::check(const QString& window, const QString& user)
{
    dbF_Browser table;
    if (!table.Used())
        return;
    if (table.SETORDER(kOrder)) {
        if (!table.SEEK(layoutKey(window, kUser, user) + QStringLiteral("01")))
            appendLayout(table, window, kUser, user, QStringLiteral("X"));
        if (!table.SEEK(layoutKey(window, kGeneral, QString()) + QStringLiteral("01")))
            appendLayout(table, window, kGeneral, QString(), QString());
    }
    table.Close();
}

std::vector<GridColumn> GridLayouts::builtIn(const QString& window)
{
    if (window.trimmed().compare(QLatin1String("KUNDENDIALOG"), Qt::CaseInsensitive) != 0)
        return {};
    const QString left = QStringLiteral("BALIGN_LEFT");
    return {
        {true, QStringLiteral("01"), true, true, QStringLiteral("K_NUMMER"), QStringLiteral("Kund-Nr"), left, QStringLiteral("K.-Nr."), 60},
        {false, QStringLiteral("02"), true, false, QStringLiteral("K_Vorname"), QStringLiteral("Vorname"), left, QStringLiteral("Vorname"), 70},
        {true, QStringLiteral("03"), true, true, QStringLiteral("K_Nachname"), QStringLiteral("Nachname"), left, QStringLiteral("Nachnme"), 120},
        {false, QStringLiteral("04"), true, true, QStringLiteral("K_LAND"), QStringLiteral("Land"), left, QStringLiteral("L."), 0},
        {false, QStringLiteral("05"), true, true, QStringLiteral("K_PLZ"), QStringLiteral("PLZ"), left, QStringLiteral("PLZ"), 0},
        {false, QStringLiteral("06"), true, true, QStringLiteral("K_ORT"), QStringLiteral("Ort"), left, QStringLiteral("Ort"), 100},
        {false, QStringLiteral("07"), false, false, QStringLiteral("K_STRASSE"), QStringLiteral("Straße"), left, QStringLiteral("Straße"), 150},
        {false, QStringLiteral("08"), false, false, QStringLiteral("K_GEBDAT"), QStringLiteral("Geb-Dat"), QStringLiteral("BALIGN_AUTO"), QStringLiteral("Geb.Dat."), 10},
        {false, QStringLiteral("09"), true, false, QStringLiteral("K_TELPRIV"), QStringLiteral("Telefon"), left, QStringLiteral("Telefon"), 80},
        {false, QStringLiteral("10"), true, false, QStringLiteral("K_TELMOB"), QStringLiteral("Mobil"), left, QStringLiteral("Mobil"), 0},
    };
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

int GridLayouts::alignmentValue(const QString& name)
{
    static const std::array<std::pair<const char*, int>, 7> kValues{{{"BALIGN_AUTO", 0}, {"BALIGN_LEFT", 1},
                                                                     {"BALIGN_RIGHT", 2}, {"BALIGN_CENTER", 3},
                                                                     {"BALIGN_TOP", 256}, {"BALIGN_BOTTOM", 512},
                                                                     {"BALIGN_VCENTER", 768}}};
    for (const auto& [stored, value] : kValues) {
        if (name.trimmed().compare(QLatin1String(stored), Qt::CaseInsensitive) == 0)
            return value;
    }
    return 0;
}
