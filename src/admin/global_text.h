// A global value read as text or number: the folders, the user and his rights, the station slot and
// the maintenance request.
#pragma once

#include <QString>
#include <string_view>

// The text stored under the key; empty when the key holds no text.
QString globalText(std::string_view key);
// The number stored under the key; 0 when the key holds no number.
double globalNumber(std::string_view key);
