// Controls of the administration dialogs that the form builder makes through a factory: group boxes,
// radio buttons and the user grid, captioned from their rows of the control table.
#pragma once

#include "platform/gui/form_spec.h"

class QWidget;

namespace platform::gui {
class DialogWindow;
}

QWidget* makeGroupBox(QWidget* parent);
QWidget* makeRadioButton(QWidget* parent);
// A captionless group box one unit high: a separator line.
QWidget* makeSeparatorLine(QWidget* parent);

// Gives the group boxes and radio buttons of the form the captions of their rows.
void captionFactoryControls(platform::gui::DialogWindow& dialog, const platform::gui::FormSpec& spec);
// Bold text for the named controls.
void makeBold(platform::gui::DialogWindow& dialog, std::initializer_list<const char*> names);
