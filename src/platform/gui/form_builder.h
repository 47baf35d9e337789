// The one form builder: makes the Qt widgets of a control table inside a parent widget.
#pragma once

#include "platform/gui/form_controls.h"
#include "platform/gui/form_spec.h"

#include <QFont>
#include <QRect>

namespace platform::gui {

class FormBuilder {
public:
    // Pixels per dialog unit: the base units of the 8-point dialog font at 96 dpi
    // (a character cell of 6 x 13 pixels is 4 x 8 dialog units).
    static constexpr double kUnitX = 6.0 / 4.0;
    static constexpr double kUnitY = 13.0 / 8.0;

    static QRect toPixels(QPoint pos, QSize size);
    static QSize toPixels(QSize size);
    static QFont fontOf(const FontSpec& font, const QFont& fallback);

    // Creates every control of `spec` as a child of `parent`, placed and sized in pixels.
    static FormControls build(const FormSpec& spec, QWidget* parent);

private:
    static QWidget* make(const ControlSpec& control, QWidget* parent);
};

} // namespace platform::gui
