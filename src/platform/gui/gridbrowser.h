// The grid kit: a table view bound to a grid source. Columns are opened by field name and carry a
// caption, width, alignment, an editable flag and a check-box look for logic fields; colour
// conditions tint rows; caption clicks are reported; rows may grow to their content. The cursor of
// the source follows the selected row and the other way round.
//
// The grid is a window onto the source's order: it holds the rows in view and a small margin, read
// from the source at their place, never the whole table. Arrow keys, page keys, Ctrl+Pos1/Ende, the
// wheel and the scroll bar move that window (Tab leaves the grid); a column grows to the width its
// caption and the rows in view need, up to the grid's width, and a cell that still cuts its text
// shows the whole text as its tooltip; the scroll bar shows the relative place of the first
// row in the order as the source estimates it.
#pragma once

#include "platform/gui/grid_source.h"

#include <QColor>
#include <QTableView>
#include <functional>
#include <vector>

namespace platform::gui {

class GridModel;

class GridBrowser : public QTableView {
    Q_OBJECT
public:
    explicit GridBrowser(QWidget* parent = nullptr);
    ~GridBrowser() override;

    // The source is not owned; nullptr detaches.
    void use(GridSource* source);
    GridSource* source() const { return m_source; }

    // Appends a column of the field; the caption defaults to the field's label caption.
    int openColumn(const QString& field);
    void clearColumns();
    int columnCountOpen() const;
    // 0-based column of the field, -1 when none shows it.
    int columnOf(const QString& field) const;
    QString columnField(int column) const;
    QString columnCaption(int column) const;
    void setColumnCaption(int column, const QString& caption);
    void setColumnWidthPixels(int column, int width);
    void setColumnAlignment(int column, Qt::Alignment alignment);
    void setColumnEditable(int column, bool editable);
    // Logic values shown (and edited) as check boxes.
    void setColumnCheckBox(int column, bool checkBox);
    // The caption drawn in a style of its own (the sorted column's).
    void setColumnCaptionEmphasis(int column, bool emphasis);
    // A sign drawn at the right end of the caption (a sort arrow); empty removes it.
    void setColumnCaptionMark(int column, const QString& mark);

    // A row (0-based display row) for which `condition` holds gets `background`.
    void addColorCondition(std::function<bool(int row)> condition, QColor background);
    void setCaptionClicks(bool enabled);
    // Rows grow to show their whole content.
    void setVariableRowHeights(bool variable);

    // Reads the rows in view anew from the source, the current record keeping its place.
    void refresh();
    // Rows of the window read (those in view and the margin).
    int rowCountShown() const;
    // Rows wholly in view.
    int rowCountVisible() const;
    QString cellText(int row, int column) const;
    // The cell's whole text when the cell is too narrow for it; empty when it shows it whole.
    QString cellToolTip(int row, int column) const;
    QColor rowBackground(int row) const;

signals:
    void captionClicked(const QString& field);
    void cellDoubleClicked();

protected:
    // Runs after each change the source reports: re-reads the rows, or moves the selection.
    virtual void sourceChanged(bool rowsChanged);

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected slots:
    void verticalScrollbarAction(int action) override;

private:
    // Rows of the default height that fit the view.
    int pageRows() const;
    void load(GridWindowRequest request);
    void loadFrom(GridWindowRequest::From from);
    // Moves the window by `rows` (negative: up); the current record stays current.
    void scrollRows(std::int64_t rows);
    // The row `target` rows from the window's start, scrolling the window so that it is in view.
    QModelIndex rowInView(int target, int column);
    void followSource();
    void selectCurrent();
    void showScrollPosition();
    // Widens each column that cuts its caption or a row in view.
    void widenColumns();

    GridModel* m_model;
    GridSource* m_source = nullptr;
    bool m_variableHeights = false;
    bool m_following = false;
    int m_loadedPage = 0;
    int m_wheelDelta = 0;
};

} // namespace platform::gui
