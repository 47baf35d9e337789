// The text without its leading and trailing blanks.
#pragma once

#include <string>

std::string AllTrim(const std::string& text);
