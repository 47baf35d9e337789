// The text without its trailing blanks, as the tables pad their character fields.
#pragma once

#include <QString>

QString RTRIM(const QString& text);
