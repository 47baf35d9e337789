// The grid kit: a table view bound to a grid source. Columns are opened by field name and carry a
// caption, width, alignment, an editable flag and a check-box look for logic fields; colour
// conditions tint rows; caption clicks are reported; rows may grow to their content. The cursor of
// the source follows the selected row and the other way round.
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

    // Reads the rows anew from the source.
    void refresh();
    int rowCountShown() const;
    QString cellText(int row, int column) const;
    QColor rowBackground(int row) const;

signals:
    void captionClicked(const QString& field);
    void cellDoubleClicked();

protected:
    // Runs after each change the source reports: re-reads the rows, or moves the selection.
    virtual void sourceChanged(bool rowsChanged);

private:
    void followSource();

    GridModel* m_model;
    GridSource* m_source = nullptr;
    bool m_variableHeights = false;
    bool m_following = false;
};

} // namespace platform::gui
