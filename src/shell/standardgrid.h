// The shell's grid: sorting by a click on a column caption (again reverses), an arrow in the
// sorted column's caption, a search field labelled with the sorted column, and a tint on every
// second row.
#pragma once

#include "platform/gui/gridbrowser.h"

#include <vector>

class QLabel;
class QLineEdit;

// A sortable column: its field and the names of its ascending order and its descending twin.
struct ColumnSort {
    QString field;
    QString ascending;
    QString descending;
};

class StandardGrid : public platform::gui::GridBrowser {
    Q_OBJECT
public:
    explicit StandardGrid(QWidget* parent = nullptr);

    // Prepares the captions of the open columns; call once after opening them.
    void InitGridColumnSort(const std::vector<ColumnSort>& table);
    // Sorts by the column of the field, or reverses its direction; the 1-based position of the
    // sorted column, 0 when the column cannot be sorted (the cursor still goes to the first row).
    int MySpecialCaptionClick(const QString& field);
    // The same, and the search edit and its label follow: the label names the sorted column, both
    // are disabled when nothing was sorted.
    void MySpecialCaptionClickSearchField(const QString& field, QLineEdit* search, QLabel* label);
    // Shows the column of the field as sorted when the table stands in one of its orders, with the
    // search edit and label following as after a click; the order and the rows stay as they are.
    void MarkSortedSearchField(const QString& field, QLineEdit* search, QLabel* label);
    // Rows with an even row number (counted from 1) get a light grey background.
    void SetColorZweiteZeile();

    // The arrow of a column: "5" ascending, "6" descending, empty when it is not the sorted one.
    QString arrow(int column) const;

private:
    struct CaptionParts {
        QString arrow;
        QString ascending;   // empty: the column cannot be sorted
        QString descending;
    };
    void showArrows(int sorted, bool descending);
    // The search edit and its label after column `sorted` (1-based; 0: none) was sorted.
    void followSearchField(int sorted, QLineEdit* search, QLabel* label);

    std::vector<CaptionParts> m_parts;
};

// True for a non-empty text of letters, digits and "_" only: a field name an in-memory table can
// sort by.
bool IsRegularOrderExpression(const QString& text);
