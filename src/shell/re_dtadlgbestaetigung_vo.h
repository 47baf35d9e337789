// The form of the order-confirmation editor: "OK", the help button and one tab page "Grunddaten"
// with the title, the date and the head and foot texts bound to the confirmation's record.
#pragma once

#include "platform/gui/form_page.h"
#include "shell/data_dialog.h"

class RE_DTADLGBESTAETIGUNG_VO : public DataDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();
    static const platform::gui::FormSpec& pageSpec();

protected:
    explicit RE_DTADLGBESTAETIGUNG_VO(QWidget* owner);
};

// The page of the confirmation's texts, bound to the dialog's table.
class TABBESTAETIGUNG : public platform::gui::FormPage {
    Q_OBJECT
public:
    TABBESTAETIGUNG(platform::gui::CommandHost& owner, platform::dataserver::DataServer& confirmations);
};
