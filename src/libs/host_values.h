// Values crossing to a host: its texts are bytes in code page 850, field values are the runtime's.
#pragma once

#include "platform/dataserver/fieldvalue.h"
#include "platform/runtime/value.h"

#include <QString>
#include <string>

// The host's text for a UTF-8 text; NIL when code page 850 cannot hold it.
platform::runtime::Value hostText(const std::string& utf8);
platform::runtime::Value hostText(const QString& text);
// A text of the host as QString; empty for anything else.
QString qtextOf(const platform::runtime::Value& value);

platform::dataserver::FieldValue fieldValueOf(const platform::runtime::Value& value);
platform::runtime::Value valueOf(const platform::dataserver::FieldValue& value);
