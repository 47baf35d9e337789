/*
 * Strips only the blank character, so trailing tabs or line breaks stay; a text of blanks becomes
 * empty.
 */
#include "util/rtrim.h"

QString RTRIM(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}
