// Form of the progress dialog: a text line, a frame for the bar and the cancel button.
#pragma once

#include "platform/gui/dialog_window.h"
#include "platform/gui/field_edit.h"

#include <QLabel>
#include <QPushButton>

class dlgLaufbalken_vo : public platform::gui::ModelessDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();
    explicit dlgLaufbalken_vo(QWidget* owner);

    QLabel* const oDCTXTANZEIGE;
    platform::gui::FieldEdit* const oDCSLEANZEIGE;
    QPushButton* const oDCpshCancel;
};
