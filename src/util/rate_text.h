// A VAT rate as the pick lists show it: German digits and a percent sign ("19,00 %", " 7,00 %").
#pragma once

#include <QString>

// The rate in percent with two decimals, three when the third is not 0, right-aligned in five
// characters before " %" so that a sorted list keeps the rates in numeric order.
QString rateText(double percent);
// The rate a text stands for: the German form of rateText, or a number with a point (" 19.000").
// 0 for a text that begins with no number.
double rateOfText(const QString& text);
