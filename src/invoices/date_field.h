// The date typed in a date field with the picture "99.99.9999": an impossible or incomplete entry
// is the empty date, and the field is rewritten to show what was read.
#pragma once

#include "platform/runtime/date.h"

namespace platform::gui {
class FieldEdit;
}

platform::runtime::Date readDateField(platform::gui::FieldEdit& edit);
