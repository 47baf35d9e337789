// Whether a table can be used exclusively: the table check packs only tables nobody has open.
#pragma once

#include <string>

// TRUE when the table (name without extension, folder included) is missing (with the message
// "Datenbank <name>.DBF nicht vorhanden") or open in any program on any station; FALSE when free.
bool IsOpenDBF(const std::string& name);
