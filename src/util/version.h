// The version texts fixed in the program: two digits each for major, minor and revision.
#pragma once

#include <string>

std::string ZADODEDUROZU_EXE_VERSION();
std::string ZADODEDUROZU_DLL_VERSION();
std::string ZADODEDUROZU_TELV_VERSION();
