// A table held in memory for a grid: fields like a table file's, records with numbers, one order by
// a field ("Server:FIELD"), ascending or descending, and a cursor.
#pragma once

#include "platform/gui/grid_source.h"

#include <optional>

namespace platform::gui {

struct ArrayField {
    QString name;  // matched without regard to case
    char type = 'C';
    int length = 0;
    int decimals = 0;
};

class GridArrayServer : public GridSource {
public:
    explicit GridArrayServer(std::vector<ArrayField> fields);

    // Cursor, in the current order (record order without one).
    void goTop() override;
    void goBottom();
    void skip(int count = 1);
    bool goTo(std::uint32_t id);
    bool eof() const { return m_position >= m_order.size(); }
    std::uint32_t recNo() const;
    std::uint32_t recCount() const { return static_cast<std::uint32_t>(m_records.size()); }

    // Fields of the current record; NIL at the end.
    dataserver::FieldValue fieldGet(const QString& field) const;
    bool fieldPut(const QString& field, const dataserver::FieldValue& value);

    // A new blank record, current.
    void append();
    // Marks the current record deleted: walks and the grid pass over it from now on, and the cursor
    // moves to the record that followed it.
    void deleteRecord();
    // Removes every record.
    void zap();

    // Orders: "Server:" followed by a field name; the records are kept sorted by that field.
    void clearOrders();
    bool setOrderExpression(const QString& expression, bool descending = false);
    const QString& orderExpression() const { return m_orderExpression; }
    bool orderDescending() const { return m_descending; }

    // Every record in the current order.
    std::vector<GridRow> rows(const QStringList& fields) const;

    GridWindow window(const GridWindowRequest& request) override;
    dataserver::FieldSpec fieldSpec(const QString& field) const override;
    bool setValue(std::uint32_t id, const QString& field, const dataserver::FieldValue& value) override;
    std::uint32_t currentId() const override { return recNo(); }
    void moveTo(std::uint32_t id) override;

private:
    struct Record {
        std::uint32_t id;
        std::vector<dataserver::FieldValue> values;
        bool deleted = false;
    };
    std::optional<std::size_t> column(const QString& field) const;
    Record* recordOf(std::uint32_t id);
    GridRow row(std::uint32_t id, const QStringList& fields) const;
    void sort();

    std::vector<ArrayField> m_fields;
    std::vector<Record> m_records;
    std::vector<std::uint32_t> m_order;  // record numbers in the current order
    std::size_t m_position = 0;
    QString m_orderExpression;
    std::optional<std::size_t> m_orderColumn;
    bool m_descending = false;
};

} // namespace platform::gui
