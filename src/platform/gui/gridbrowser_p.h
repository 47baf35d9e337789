// The table model behind GridBrowser: the open columns and the window of rows the grid shows.
#pragma once

#include "platform/gui/grid_source.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

namespace platform::gui {

struct GridColumn {
    QString field;
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool editable = false;
    bool checkBox = false;
    bool emphasis = false;
    QString mark;  // drawn at the right end of the caption, such as a sort arrow
};

// The caption row: the caption text, and a column's mark in a small area at its right end.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(const std::vector<GridColumn>& columns, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    const std::vector<GridColumn>& m_columns;
};

// The cell editor of an editable column: the edit of a form's bound field, so that a cell refuses
// what its field cannot hold as a form's edit does.
class FieldDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    FieldDelegate(const GridModel& model, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const GridModel& m_model;
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setSource(GridSource* source) { m_source = source; }
    // The field description of a column's field (a blank one without a source).
    dataserver::FieldSpec fieldSpec(int column) const;
    std::vector<GridColumn>& columns() { return m_columns; }
    const std::vector<GridColumn>& columns() const { return m_columns; }
    const std::vector<GridRow>& rows() const { return m_window.rows; }
    const GridWindow& window() const { return m_window; }
    void addColorCondition(std::function<bool(int)> condition, QColor background);
    QColor background(int row) const;

    // Reads the window of rows `request` places (its fields are the columns').
    void load(GridWindowRequest request);
    // True while a cell the user edited is written to the source.
    bool writing() const { return m_writing; }
    int rowOf(std::uint32_t id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString text(const dataserver::FieldValue& value, int column) const;

    GridSource* m_source = nullptr;
    std::vector<GridColumn> m_columns;
    GridWindow m_window;
    std::vector<std::pair<std::function<bool(int)>, QColor>> m_colors;
    bool m_writing = false;
};

} // namespace platform::gui
