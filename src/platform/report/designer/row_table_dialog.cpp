/*
 * Edits a list as a table of texts and check boxes without knowing what its entries are. setRows()
 * fills the table, the user changes it through the cells and the two buttons, and rows() reads it
 * back in the same column order. Rows are made in addRow(), which gives each cell an item; filling
 * and reading rely on that.
 */
#include "platform/report/designer/row_table_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace platform::report::designer {

// The column count comes from m_columns because the parameter has been moved from by then, so
// m_columns must stay declared before m_table.
RowTableDialog::RowTableDialog(const QString& objectName, const QString& title, std::vector<Column> columns,
                               QWidget* parent)
    : QDialog(parent), m_columns(std::move(columns)), m_table(new QTableWidget(0, int(m_columns.size()), this))
{
    setObjectName(objectName);
    setWindowTitle(title);
    QStringList headers;
    for (const Column& column : m_columns)
        headers << column.header;
    m_table->setHorizontalHeaderLabels(headers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* add = buttons->addButton(QStringLiteral("&Neu"), QDialogButtonBox::ActionRole);
    QPushButton* remove = buttons->addButton(QStringLiteral("&Löschen"), QDialogButtonBox::ActionRole);
    // Enter ends editing a cell; it must not close the dialog from inside the table.
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &RowTableDialog::addRow);
    connect(remove, &QPushButton::clicked, this, &RowTableDialog::removeRow);
    // OK only closes the dialog; editRows() checks the values afterwards.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(720, 320);
}

void RowTableDialog::setRows(const std::vector<QStringList>& rows)
{
    // Drops the rows of an earlier call, so that the new ones replace them.
    m_table->setRowCount(0);
    for (const QStringList& row : rows) {
        addRow();
        const int r = m_table->rowCount() - 1;
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            QTableWidgetItem* item = m_table->item(r, int(c));
            // value() gives an empty string for a column the row lacks, so a short row leaves its
            // remaining cells unticked or blank.
            if (m_columns[c].check)
                item->setCheckState(row.value(int(c)).isEmpty() ? Qt::Unchecked : Qt::Checked);
            else
                item->setText(row.value(int(c)));
        }
    }
}

std::vector<QStringList> RowTableDialog::rows() const
{
    std::vector<QStringList> rows;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        QStringList row;
        for (std::size_t c = 0; c < m_columns.size(); ++c) {
            // Present because addRow() set an item for each cell; a row inserted in another way
            // would give null here.
            const QTableWidgetItem* item = m_table->item(r, int(c));
            if (m_columns[c].check)
                row << (item->checkState() == Qt::Checked ? QStringLiteral("true") : QString());
            else
                row << item->text();
        }
        rows.push_back(row);
    }
    return rows;
}

void RowTableDialog::addRow()
{
    const int r = m_table->rowCount();
    m_table->insertRow(r);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        auto* item = new QTableWidgetItem;
        if (m_columns[c].check) {
            // Leaves out ItemIsEditable, so the cell can be ticked but not typed into. The box
            // appears only once a check state is set.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // The table takes ownership of the item.
        m_table->setItem(r, int(c), item);
    }
    // The new row becomes current, so a delete right after it removes that row.
    m_table->setCurrentCell(r, 0);
}

void RowTableDialog::removeRow()
{
    // currentRow() is -1 while no cell is current, as in an empty table.
    if (m_table->currentRow() >= 0)
        m_table->removeRow(m_table->currentRow());
}

} // namespace platform::report::designer
