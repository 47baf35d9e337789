// A global value read as text: the folders, the user and the maintenance request.
#pragma once

#include <QString>
#include <string_view>

// The text stored under the key; empty when the key holds no text.
QString globalText(std::string_view key);
