// The tables a takeover copies, read from the database list of the current data folder.
#pragma once

#include <string>
#include <vector>

// Every listed table that takes part in a takeover (a name, and UPD set), in list order, by the
// file of its table class in lower case ("RURIVerw" is the invoice register, "rechverw.dbf"; a name
// that is no table of the system gives the name and ".dbf"). With `keepPrintDefinitions` the print
// definitions stay the new version's. Empty when the list cannot be read.
std::vector<std::string> takeoverTables(const std::string& currentFolder, bool keepPrintDefinitions);
