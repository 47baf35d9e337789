// A modal table of the report's lists (data sources, variables, sums, fonts): one row per entry,
// rows added and removed, text and check columns. editRows() turns the entries into rows and back
// through a column list, so each list needs only its columns.
#pragma once

#include "platform/gui/message_service.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QTableWidget;

namespace platform::report::designer {

class RowTableDialog : public QDialog {
    Q_OBJECT
public:
    struct Column {
        QString header;
        bool check = false;  // a yes/no column: "true" or empty
    };

    RowTableDialog(const QString& objectName, const QString& title, std::vector<Column> columns,
                   QWidget* parent = nullptr);

    void setRows(const std::vector<QStringList>& rows);
    std::vector<QStringList> rows() const;
    QTableWidget& table() { return *m_table; }

    // The commands of the buttons.
    void addRow();
    void removeRow();

private:
    std::vector<Column> m_columns;
    QTableWidget* m_table;
};

// One column of a list of T: its header, how to read it and how to write it back (false: the
// text is no valid value).
template <class T>
struct RowField {
    RowTableDialog::Column column;
    std::function<QString(const T&)> get;
    std::function<bool(T&, const QString&)> set;
};

// Shows `items` in the table dialog; when the user confirms with valid values, replaces them and
// returns true. A value that is not valid is named in a box and leaves `items` as they were.
template <class T>
bool editRows(QWidget* parent, const QString& objectName, const QString& title, std::vector<T>& items,
              const std::vector<RowField<T>>& fields)
{
    std::vector<RowTableDialog::Column> columns;
    for (const auto& field : fields)
        columns.push_back(field.column);
    std::vector<QStringList> rows;
    for (const T& item : items) {
        QStringList row;
        for (const auto& field : fields)
            row << field.get(item);
        rows.push_back(row);
    }
    RowTableDialog dialog(objectName, title, columns, parent);
    dialog.setRows(rows);
    if (gui::MessageService::current().runModal(dialog) != QDialog::Accepted)
        return false;
    std::vector<T> edited;
    for (const QStringList& row : dialog.rows()) {
        T item;
        for (std::size_t c = 0; c < fields.size(); ++c)
            if (!fields[c].set(item, row.value(int(c)))) {
                gui::infoBox(QStringLiteral("ACHTUNG!"), QStringLiteral("„%1“ ist kein gültiger Wert für %2.")
                                                             .arg(row.value(int(c)), fields[c].column.header));
                return false;
            }
        edited.push_back(std::move(item));
    }
    items = std::move(edited);
    return true;
}

} // namespace platform::report::designer
