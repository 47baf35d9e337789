// A pick list read from a lookup table: one entry per record.
#pragma once

#include "platform/dataserver/fieldvalue.h"
#include "util/pick_entry.h"
#include "util/pick_fillers.h"

#include <QString>
#include <functional>

class DBGRUNDSERVER;

using PickText = std::function<QString(const platform::dataserver::FieldValue&)>;

// Every record's value of `field` from the top of the table in its current order, as `text` writes
// it (as stored by default); the table is closed after. Empty when the table is not open.
PickList tablePickList(DBGRUNDSERVER& table, const QString& field, const PickText& text = {});

// The filler that opens a `Table` (its hand-written class, in the data folder) for each list it builds.
template <class Table>
PickFillers::Filler tablePickFiller(const char* field, PickText text = {})
{
    return [field, text = std::move(text)] {
        Table table;
        return tablePickList(table, QString::fromLatin1(field), text);
    };
}
