// The new-user dialog's form.
#pragma once

#include "admin/user_entry_dialog.h"

class DDLGUSERNEU_VO : public UserEntryDialog {
    Q_OBJECT
public:
    static const platform::gui::FormSpec& spec();

    // Each pair addresses its edit by the name in spec(), so the two have to change together.
    // DDLGUSERNEU::PSHOK empties the fields through the setters after a refusal.
    QString SLEUSER() const { return text("SLEUSER"); }
    void SLEUSER(const QString& value) { setText("SLEUSER", value); }
    QString SLEPW() const { return text("SLEPW"); }
    void SLEPW(const QString& value) { setText("SLEPW", value); }
    QString SLEPW1() const { return text("SLEPW1"); }
    void SLEPW1(const QString& value) { setText("SLEPW1", value); }

protected:
    explicit DDLGUSERNEU_VO(QWidget* owner);
};
