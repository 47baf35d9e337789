// The column layouts of the grids, stored per window in "F_Browser.DBF": a layout of one user
// ("USER") and a general one ("ALLGEMEIN"), one record per column. Only the layout's first column
// tells whether it is in use ("X" in F_AKTIV); without a usable layout a grid gets the built-in one.
#pragma once

#include <QString>
#include <vector>

struct GridColumn {
    bool muss = false;        // F_MUSS
    QString folge;            // F_FOLGE, "01", "02", ...
    bool shown = true;        // F_FELD_AKT
    bool indexed = false;     // F_FELD_IND
    QString field;            // F_FELD_NAM
    QString description;      // from the built-in layout, not stored
    QString alignment;        // F_FELD_AUS, e.g. "BALIGN_LEFT"
    QString caption;          // F_FELD_CAP
    int width = 0;            // F_FELD_LAE; 0 keeps the grid's width

    bool operator==(const GridColumn&) const = default;
};

class GridLayouts {
public:
    // The layout a grid of `window` shows for `user`: the user's own when its first column is in
    // use; when it is not, the general one if that is in use; else the built-in layout. A user
    // without a layout of his own always gets the built-in one.
    static std::vector<GridColumn> read(const QString& window, const QString& user);
    // Before the layout editor opens: appends the built-in rows as the user's layout (in use) and
    // as the general layout (not in use), each only where it is missing.
    static void check(const QString& window, const QString& user);

    // The built-in layout of a window; empty for every window but "KUNDENDIALOG".
    static std::vector<GridColumn> builtIn(const QString& window);
    // The columns a grid shows, in their order.
    static std::vector<GridColumn> visible(const std::vector<GridColumn>& columns);
    // The grid's value of an alignment name; 0 (automatic) for an unknown name.
    static int alignmentValue(const QString& name);
    // The 50-character key of a layout: window (30), kind (10), user (10), each blank-filled or cut.
    static QString layoutKey(const QString& window, const QString& kind, const QString& user);
};
