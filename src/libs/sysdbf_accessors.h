// The database library's own accessors of the settings record: they work on a settings table the
// caller has opened, stand it on record number 1 and leave it open there.
#pragma once

#include "platform/dataserver/fieldvalue.h"

#include <QString>

class dbSYSdbf;

namespace telvlib {

// The field of record 1; NIL when the table holds no record or the field cannot be read.
platform::dataserver::FieldValue GetSysDbf(dbSYSdbf& table, const QString& field);
// Locks record 1, writes, commits and unlocks. True only when the value was written and committed.
bool PutSysDbf(dbSYSdbf& table, const QString& field, const platform::dataserver::FieldValue& value);

} // namespace telvlib
