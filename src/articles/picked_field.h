// The look of the fields the user cannot type into, which change only through a pick list or a
// button (VAT rate, unit, stock quantities): a background of their own.
#pragma once

#include <QColor>

class QWidget;

void markPickedField(QWidget* edit, const QColor& text = QColor());
