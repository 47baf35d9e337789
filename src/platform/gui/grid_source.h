// What a grid shows: the records of a table in its current order, read field by field. A table
// file behind a data server and a table held in memory both serve a grid through this interface.
#pragma once

#include "platform/dataserver/fieldspec.h"
#include "platform/dataserver/fieldvalue.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::gui {

struct GridRow {
    std::uint32_t id = 0;  // record number
    std::vector<dataserver::FieldValue> values;  // in the order of the fields asked for
};

class GridSource {
public:
    virtual ~GridSource() = default;

    // Every record in the current order with the values of `fields`.
    virtual std::vector<GridRow> rows(const QStringList& fields) = 0;
    virtual dataserver::FieldSpec fieldSpec(const QString& field) const = 0;
    // Writes one field of a record; false when refused.
    virtual bool setValue(std::uint32_t id, const QString& field, const dataserver::FieldValue& value) = 0;

    virtual std::uint32_t currentId() const = 0;
    virtual void moveTo(std::uint32_t id) = 0;
    virtual void goTop() = 0;

    // Called after every change: with true when records or their order changed, with false when
    // only the current record did.
    void setChangeListener(std::function<void(bool rowsChanged)> listener) { m_listener = std::move(listener); }

protected:
    void changed(bool rowsChanged)
    {
        if (m_listener)
            m_listener(rowsChanged);
    }

private:
    std::function<void(bool)> m_listener;
};

} // namespace platform::gui
