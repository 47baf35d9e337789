// The predefined colours of the forms: a white background makes a read-only or disabled field read
// as a field rather than a greyed control, yellow marks the fields to fill in, red text what must
// be noticed. The colours hold in every state of the control, disabled too.
#pragma once

#include <QColor>

class QWidget;

namespace FormColors {

void setBackground(QWidget* control, QColor colour);
void setText(QWidget* control, QColor colour);

} // namespace FormColors
