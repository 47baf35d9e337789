// The password-reset dialog's form.
#pragma once

#include "admin/user_entry_dialog.h"

class DDLGUSERRUECK_VO : public UserEntryDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    QString SLEPW() const { return text("SLEPW"); }
    // An empty text clears the edit, which is how DDLGUSERRUECK::PSHOK resets both fields before a
    // new attempt.
    void SLEPW(const QString& value) { setText("SLEPW", value); }
    QString SLEPW1() const { return text("SLEPW1"); }
    void SLEPW1(const QString& value) { setText("SLEPW1", value); }

protected:
    explicit DDLGUSERRUECK_VO(QWidget* owner);
};
