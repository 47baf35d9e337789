// The column layouts of the grids, stored per window in "F_Browser.DBF": a layout of one user
// ("USER") and a general one ("ALLGEMEIN"), one record per column. Only the layout's first column
// tells whether it is in use ("X" in F_AKTIV); without a usable layout a grid gets the built-in one.
#pragma once

#include <QString>
#include <optional>
#include <vector>

struct GridColumn {
    bool muss = false;        // F_MUSS, carried but never evaluated
    QString folge;            // F_FOLGE, "01", "02", ...
    bool shown = true;        // F_FELD_AKT
    bool indexed = false;     // F_FELD_IND, carried but never evaluated
    QString field;            // F_FELD_NAM
    QString description;      // from the built-in layout, not stored
    QString alignment;        // F_FELD_AUS, e.g. "BALIGN_LEFT"
    QString caption;          // F_FELD_CAP
    int width = 0;            // F_FELD_LAE; 0 keeps the grid's width

    bool operator==(const GridColumn&) const = default;
};

// The columns of a layout and the active mark of its first stored record ("X" or empty); the mark
// stays empty when nothing stored was read.
struct GridLayout {
    std::vector<GridColumn> columns;
    QString aktiv;
};

class GridLayouts {
public:
    // The layout a grid of `window` shows for `user`: the user's own when its first column is in
    // use; when it is not, the general one if that is in use; else the built-in layout. A user
    // without a layout of his own always gets the built-in one.
    static GridLayout read(const QString& window, const QString& user);
    // The stored layout of a kind ("USER" or "ALLGEMEIN"; the general one has no user), in use or
    // not; no columns when it does not exist.
    static GridLayout stored(const QString& window, const QString& kind, const QString& user);
    // Before the layout editor opens: appends the built-in rows as the user's layout (in use) and
    // as the general layout (not in use), each only where it is missing.
    static void check(const QString& window, const QString& user);
    // Rewrites the records of the stored layout whose field names are among `columns` (without
    // regard to case), with the active mark `aktiv`. Appends and deletes nothing: a layout that does
    // not exist stays so.
    static void save(const QString& window, const QString& kind, const QString& user,
                     const std::vector<GridColumn>& columns, const QString& aktiv);

    // The built-in layout of a window; empty for every window but "KUNDENDIALOG".
    static std::vector<GridColumn> builtIn(const QString& window);
    // The description of the built-in column whose field name (without regard to case), else whose
    // description, begins with `field`; empty when none does.
    static QString description(const QString& window, const QString& field);
    // The columns a grid shows, in their order.
    static std::vector<GridColumn> visible(const std::vector<GridColumn>& columns);

    // Alignments: the stored name ("BALIGN_LEFT"), the grid's value (1) and the word the layout
    // editor shows ("LINKS"). Each looks up the first entry that begins with the trimmed text.
    static std::optional<int> alignmentValue(const QString& name);
    static std::optional<QString> alignmentText(const QString& name);
    static std::optional<QString> alignmentName(const QString& text);

    // The 50-character key of a layout: window (30), kind (10), user (10), each blank-filled or cut.
    static QString layoutKey(const QString& window, const QString& kind, const QString& user);
};
