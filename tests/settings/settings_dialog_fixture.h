// The system settings dialog's tests: a data folder made by the installer, the main window with the
// settings' menu commands, the dialog opened from the menu, its pages' controls found by name, and
// the settings record read back.
#pragma once

#include "customer_fixture.h"
#include "settings_dialogs.h"

#include "platform/gui/field_edit.h"
#include "print/pdf_name_editors.h"
#include "settings/dlgdtasysdbf.h"
#include "settings/tabpfad_pdf.h"
#include "util/getsysdbf.h"

namespace telv::test {

class SettingsDialogFixture : public CustomerFixture {
protected:
    // Opens the dialog through the main menu's command.
    DLGDTASYSDBF& open() { return telv::test::openFromMenu<DLGDTASYSDBF>(shell, "SYSGRUND"); }
    static void close(DLGDTASYSDBF& dialog) { telv::test::closeWithOk(dialog); }
    static QWidget* control(DLGDTASYSDBF& dialog, const char* page, const char* name)
    {
        return dialog.pages()->page(QString::fromLatin1(page))->control<QWidget>(QString::fromLatin1(name));
    }
    static platform::gui::FieldEdit* edit(DLGDTASYSDBF& dialog, const char* page, const char* name)
    {
        return qobject_cast<platform::gui::FieldEdit*>(control(dialog, page, name));
    }
    // A field as stored: text trimmed, a number as written without trailing zeros.
    static QString stored(const char* field)
    {
        const platform::dataserver::FieldValue value = GETSYSDBF(QString::fromLatin1(field));
        if (value.kind() == platform::dataserver::FieldValue::Kind::Number)
            return QString::number(value.toNumber());
        return value.toText().trimmed();
    }
    static PdfNameEditor* invoiceTemplate(DLGDTASYSDBF& dialog) { return dialog.pfadPdf().editor(TABPFAD_PDF::kTemplates[3]); }

    telv::test::SettingsRegistered registered;
    WINSHELL shell;
};

} // namespace telv::test
