// The seek of a search as you type: the table's views hear nothing while `seek` runs; when it finds
// nothing the table goes back to the record it stood on, else its views hear of the move once, so a
// grid repaints once per keystroke and only when something was found.
#pragma once

#include "db/base/dbgrundserver.h"

#include <functional>

bool searchSeek(DBGRUNDSERVER& table, const std::function<bool()>& seek);

// The search of the article and DATANORM lists: the text without its trailing blanks, upper-cased
// as the tables' Upper() does (umlauts too), sought with soft seek in the table's current order.
// True when a key begins with it; false for an empty text.
bool seekUpperCased(DBGRUNDSERVER& table, const QString& text);
