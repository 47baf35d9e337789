// Screenshots of the settings dialogs for the reviewer (TELV_TEST_ARTIFACTS): every page of the
// settings dialog and of the header and footer dialog, the calculation warnings and the date check.
// The test that runs them at 125 % adds "_125" to the names (TELV_SCREENSHOT_SUFFIX).
#include "customer_fixture.h"

#include "settings/dlgberechne_warnung.h"
#include "settings/dlgdatum.h"
#include "settings/dlgdtakopffuss.h"
#include "settings/dlgdtasysdbf.h"
#include "shell/winshell.h"
#include "util/getsysdbf.h"

#include <cstdlib>

namespace {

using telv::test::CustomerFixture;

class Screenshots : public CustomerFixture {
protected:
    static void save(QWidget& widget, const QString& name)
    {
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    }
    // Saves every page of the dialog, named by `names` in page order.
    static void savePages(platform::gui::TabPages& pages, QWidget& dialog, const QStringList& names)
    {
        for (int page = 0; page < pages.count(); ++page) {
            pages.select(page);
            save(dialog, names.value(page));
        }
    }

    WINSHELL shell;
};

TEST_F(Screenshots, SettingsDialogPages)
{
    PUTSYSDBF(QStringLiteral("S_PDFRPFAD"), QStringLiteral("/home/buero/Rechnungen"));
    PUTSYSDBF(QStringLiteral("S_PDFRNAM"), QStringLiteral("Rechnung <<RURI_NR>> <<KUND_NAM>>"));
    PUTSYSDBF(QStringLiteral("S_NAME"), QStringLiteral("Gerüstbau Weiß GmbH"));
    auto* dialog = new DLGDTASYSDBF(&shell);
    dialog->show();
    savePages(*dialog->pages(), *dialog,
              {QStringLiteral("einstellungen_1_grunddaten"), QStringLiteral("einstellungen_2_pfade_pdf"),
               QStringLiteral("einstellungen_3_rechnungstext"), QStringLiteral("einstellungen_4_firmendaten")});
    dialog->PSHOK();
    delete dialog;
}

TEST_F(Screenshots, HeaderFooterDialogPages)
{
    auto* dialog = new DLGDTAKOPFFUSS(&shell);
    dialog->show();
    savePages(*dialog->pages(), *dialog,
              {QStringLiteral("kopffuss_1_angebot"), QStringLiteral("kopffuss_2_rechnung"),
               QStringLiteral("kopffuss_3_lieferschein"), QStringLiteral("kopffuss_4_mahnung")});
    dialog->PSHOK();
    delete dialog;
}

TEST_F(Screenshots, WarningsAndDateCheck)
{
    DLGBERECHNE_WARNUNG warnings(nullptr);
    warnings.show();
    save(warnings, QStringLiteral("berechnungswarnung"));
    DLGDATUM date;
    date.show();
    save(date, QStringLiteral("datumspruefung"));
}

} // namespace
