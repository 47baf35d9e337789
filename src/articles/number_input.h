// The number a typed German text stands for ("1,955830", "150.5"), read as a numeric field of that
// size reads it; 0 for an empty text or one that is no number.
#pragma once

#include <QString>

double numberInput(const QString& text, int length, int decimals);
