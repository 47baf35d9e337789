// The one form builder: makes the Qt widgets of a control table inside a parent widget.
#pragma once

#include "platform/gui/form_controls.h"
#include "platform/gui/form_spec.h"

#include <QFont>
#include <QRect>

class QGroupBox;

namespace platform::gui {

// Pixels per dialog unit. A dialog unit is a quarter of the form font's average character width
// and an eighth of its height, so controls grow with the font (a larger font, 125 % scaling); never
// less than the units of the 8-point dialog font at 96 dpi, which the forms were laid out in.
struct DialogUnits {
    double x = 0;
    double y = 0;

    static DialogUnits of(const QFont& font);
    QRect toPixels(QPoint pos, QSize size) const;
    QSize toPixels(QSize size) const;
};

class FormBuilder {
public:
    // The base units of the 8-point dialog font at 96 dpi: a character cell of 6 x 13 pixels is
    // 4 x 8 dialog units.
    static constexpr double kUnitX = 6.0 / 4.0;
    static constexpr double kUnitY = 13.0 / 8.0;

    // In the units of the usual form font ("MS Shell Dlg", 8 points).
    static QRect toPixels(QPoint pos, QSize size);
    static QSize toPixels(QSize size);
    static QFont fontOf(const FontSpec& font, const QFont& fallback);

    // Creates every control of `spec` as a child of `parent`, placed and sized in pixels in the
    // units of the form's font, each grown to show its whole text.
    static FormControls build(const FormSpec& spec, QWidget* parent);

    // Grows every text control among `form`'s children (labels, check boxes, buttons, group
    // boxes) that is too small for its whole text, and returns the form size: `designed`, grown
    // to hold every control with the form's own margin. Run again after texts or fonts changed.
    static QSize fitTexts(QWidget* form, QSize designed);
    // The least size that shows the control's whole text; invalid for a control without a text.
    static QSize textRoom(const QWidget* control);

private:
    static QWidget* make(const ControlSpec& control, QWidget* parent);
    static void narrowTitle(QGroupBox* group);
};

} // namespace platform::gui
