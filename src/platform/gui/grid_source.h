// What a grid shows: a window of the records of a table in its current order, read field by field
// from a place in that order. A table file behind a data server and a table held in memory both
// serve a grid through this interface; a grid never asks for more rows than it shows.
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

// Where a window of rows starts, and how many rows it holds.
struct GridWindowRequest {
    enum class From { Top, Bottom, Record, Position };
    From from = From::Top;
    std::uint32_t id = 0;      // From::Record: this record, or the next one shown when it is hidden now
    double position = 0;       // From::Position: relative place in the order, 0 to 1
    std::int64_t offset = 0;   // rows from that place to the window's first row (Record, Position)
    int shown = 1;             // rows the window holds when the order has them: the last of the
                               // order is at most this many rows from the window's start
    int margin = 0;            // rows read beyond them
    QStringList fields;
};

struct GridWindow {
    std::vector<GridRow> rows;
    bool atTop = true;      // the first row is the first of the order
    bool atBottom = true;   // the last row is the last of the order
    double position = 0;    // relative place of the first row, 0 to 1
};

class GridSource {
public:
    virtual ~GridSource() = default;

    // The rows of a window in the current order, scope and filter; the cursor stays where it is.
    virtual GridWindow window(const GridWindowRequest& request) = 0;
    virtual dataserver::FieldSpec fieldSpec(const QString& field) const = 0;
    // Writes one field of a record; false when refused.
    virtual bool setValue(std::uint32_t id, const QString& field, const dataserver::FieldValue& value) = 0;

    // The current record, 0 at the end.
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
