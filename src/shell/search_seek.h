// The seek of a search as you type: the table's views hear nothing while `seek` runs; when it finds
// nothing the table goes back to the record it stood on, else its views hear of the move once, so a
// grid repaints once per keystroke and only when something was found.
#pragma once

#include "db/base/dbgrundserver.h"

#include <functional>

bool searchSeek(DBGRUNDSERVER& table, const std::function<bool()>& seek);
