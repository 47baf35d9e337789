// The document a print request is about. The windows that print one document name it in the seek
// expression, search element 2: as the number between apostrophes (" '000000123' "), or as a "?"
// mark whose value is the request's first search value.
#pragma once

#include "shell/print_request.h"

#include <QString>
#include <optional>

// The number with apostrophes and double quotes removed, trimmed and upper-cased; nothing when the
// request has no seek expression (a print that is still incomplete).
std::optional<QString> documentNumber(const PrintRequest& request);
