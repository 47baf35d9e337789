// Screenshots of the customer windows for the reviewer (TELV_TEST_ARTIFACTS): every page of the
// customer window, the picker, the quick entry, the display and the salutations. The test that
// runs them at 125 % adds "_125" to the names (TELV_SCREENSHOT_SUFFIX).
#include "customer_fixture.h"
#include "customers/dlgdtaanrede.h"
#include "customers/dtadlgkun_suche_neu.h"
#include "customers/dtadlgkunsuche.h"
#include "customers/dtakunden.h"
#include "scripted_pickers.h"
#include "shell/ddlgkundenanzeige.h"

#include "shell/winshell.h"

#include <QMdiSubWindow>
#include <cstdlib>

using telv::test::CustomerFixture;

namespace {

class Screenshots : public CustomerFixture {
protected:
    Screenshots()
    {
        // The numbers are out of order and the names carry umlauts and ß, so the pictures show
        // sorting and special characters. Only Abel has a seventh value, a company form.
        addCustomers({{"00012", "Müller", "Jürgen", "München", "80331", "D"},
                      {"00007", "Abel", "Lena", "Köln", "50667", "D", "GmbH & Co. KG"},
                      {"00042", "Özdemir", "Aylin", "Düsseldorf", "40210", "D"},
                      {"00003", "Zeller", "Anna", "Berlin", "10115", "D"},
                      {"00105", "Weißbach", "Günther", "Görlitz", "02826", "D"}});
    }
    // The suffix goes between name and extension: "anrede" with "_125" becomes "anrede_125.png". A
    // failed write is recorded by EXPECT_TRUE, and the remaining pictures are still taken.
    static void save(QWidget& widget, const QString& name)
    {
        // getenv returns null when the variable is unset, which is why the next line falls back to
        // no suffix.
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    }
};

} // namespace

TEST_F(Screenshots, CustomerWindowPages)
{
    telv::test::ScriptedArticlePicker articles;
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    shell.show();
    auto* window = new DTAKUNDEN(&shell);
    shell.showChild(window)->adjustSize();
    const char* names[] = {"kunden_1_tabelle", "kunden_2_grunddaten", "kunden_3_kundenartikel", "kunden_4_bemerkung",
                           "kunden_5_rechnungstext"};
    // Sent once before the loop, so all five pages are grabbed in the state this command leaves
    // behind.
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));
    // The bound must match the number of entries in names, which stand in page order.
    for (int page = 0; page < 5; ++page) {
        window->pages().select(page);
        save(*window, QString::fromLatin1(names[page]));
    }
    save(shell, QStringLiteral("kunden_hauptfenster"));
    window->PSHENDE();
}

TEST_F(Screenshots, PickerEntryDisplayAndSalutations)
{
    DTADLGKUNSUCHE picker(nullptr, QStringLiteral("00012"));
    picker.show();
    save(picker, QStringLiteral("kundensuche"));

    // The expected question has to be scripted before the entry window is constructed, because it
    // may be asked during construction.
    telv::test::expectNumberQuestion(messages, QStringLiteral("106"), QStringLiteral("106"));
    DTADLGKUN_SUCHE_NEU entry(nullptr);
    entry.show();
    save(entry, QStringLiteral("kundenschnelleingabe"));

    // 00007 is the fixture's customer with the company form.
    DDLGKUNDENANZEIGE display(nullptr, QStringLiteral("00007"), QStringLiteral("Lieferscheinanschrift"));
    display.show();
    save(display, QStringLiteral("kundenanzeige"));

    DLGDTAANREDE salutations(nullptr);
    salutations.setWindowTitle(QStringLiteral("  A N R E D E"));
    salutations.show();
    save(salutations, QStringLiteral("anrede"));
}
