// The checks of the update commands' parameters: the form of each parameter (texts, numbers, lists,
// not empty) and, beyond that, that every table or file name is a bare name that stays inside the
// data folder. A check shows nothing; the command check reports a false result.
#pragma once

#include "platform/runtime/value.h"

#include <string>

namespace update {

using platform::runtime::Value;

bool CHECKPARAMETER_ADD_FLD(const std::string& table, const Value& fields);
bool CHECKPARAMETER_CHG_STRUCT(const std::string& table, const Value& changes, const Value& more);
bool CHECKPARAMETER_DEL_FLD(const std::string& table, const Value& fields);
bool CHECKPARAMETER_REN_FLD(const std::string& table, const Value& pairs);
bool CHECKPARAMETER_DEL_CONTENT(const std::string& table, const Value& deletions);
bool CHECKPARAMETER_SET_FLD(const std::string& table, const Value& assignments);
bool CHECKPARAMETER_COPY_CONTENT(const Value& tables, const Value& copies);
bool CHECKPARAMETER_COPY_FILES(const Value& masks, const Value& exclusions);
bool CHECKPARAMETER_DEL_FILES(const Value& names, const Value& second);
bool CHECKPARAMETER_ZAP_FILES(const Value& tables, const Value& second);

// The items of a list value; an empty one for NIL or anything that is no list.
const Value::Array& itemsOf(const Value& list);
// Item `position` (1-based) of an entry, or NIL.
const Value& itemAt(const Value& entry, std::size_t position);
// Item `position` when it is a text, else the empty text.
const std::string& textAt(const Value& entry, std::size_t position);

} // namespace update
