// One field of the settings record, read or written by its name (case ignored) through an instance
// of the settings table that each call opens and closes.
#pragma once

#include "platform/dataserver/fieldvalue.h"

#include <QString>

// The field's value in its own type (text blank-filled to the width); NIL when it cannot be read,
// or when the table is missing or holds no record.
platform::dataserver::FieldValue GETSYSDBF(const QString& field);
// Writes the value under the record lock. True only when it was written and committed; false when
// the lock was refused, the value did not suit the field or the write failed (nothing is written).
bool PUTSYSDBF(const QString& field, const platform::dataserver::FieldValue& value);
