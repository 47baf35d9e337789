// Helpers on dynamic values: joining arrays and showing a value in a message.
#pragma once

#include "platform/runtime/value.h"

#include <string>

// A new array: a deep copy of the first array followed by a deep copy of each element of the second.
// Neither argument changes; a second argument that is not an array adds nothing.
platform::runtime::Value ADDARRAYS(const platform::runtime::Value& first, const platform::runtime::Value& second);

// The value as text for a message: a text as itself, a whole number right-aligned as the runtime
// shows it, a date as dd.mm.yyyy, an object as "ZeigeInhalt() OBJECT", anything else as
// "ZeigeInhalt() One of the many others".
std::string ZeigeInhalt(const platform::runtime::Value& value);
