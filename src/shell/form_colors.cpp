/*
 * Recolours a control by changing a copy of its palette and setting it back, so the roles not
 * named here keep their colours. A null control is skipped.
 */
#include "shell/form_colors.h"

#include <QPalette>
#include <QWidget>

namespace {

void setRole(QWidget* control, QPalette::ColorRole role, QColor colour)
{
    if (!control)
        return;
    QPalette palette = control->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    control->setPalette(palette);
}

} // namespace

namespace FormColors {

void setBackground(QWidget* control, QColor colour)
{
    // Input fields paint their background with Base, labels and plain widgets with Window, so both
    // are set.
    setRole(control, QPalette::Base, colour);
    setRole(control, QPalette::Window, colour);
}

void setText(QWidget* control, QColor colour)
{
    setRole(control, QPalette::Text, colour);
    setRole(control, QPalette::WindowText, colour);
}

} // namespace FormColors
