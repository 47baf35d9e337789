// Form of the quick-positions dialog: ten slots, each a number button, the article number, the
// short text and "NEU"; below, "&Abbruch" and the slot number to insert with "Artikel &Einfügen".
#pragma once

#include "platform/gui/dialog_window.h"

class DLGBLITZPOS_VO : public platform::gui::ModalDialog {
    Q_OBJECT
public:
    static constexpr int kSlots = 10;
    static const platform::gui::FormSpec& spec();

protected:
    explicit DLGBLITZPOS_VO(QWidget* owner);
};
