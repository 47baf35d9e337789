// Screenshots of the order windows for the reviewer (TELV_TEST_ARTIFACTS): the list page, the edit
// page with positions, the position dialog, the quick positions, the gross helper and the
// surcharge dialog. The test that runs them at 125 % adds "_125" to the names
// (TELV_SCREENSHOT_SUFFIX).
#include "documents/dlgblitzpos.h"
#include "order_fixture.h"
#include "orders/dlgbrutto.h"
#include "orders/dlgzuab.h"
#include "orders/dtadlgaufpos.h"
#include "orders/dtamiet_auft.h"

#include "platform/gui/caption_fit.h"
#include "shell/winshell.h"

#include <QImage>
#include <QMdiSubWindow>
#include <cstdlib>

using telv::test::OrderFixture;
using telv::test::orderNumber;

namespace {

// The constructor stores the orders, positions and quick slots the pictures draw on, and each test
// then opens its own windows on them. A new test that needs other data should add records rather
// than change these, since both tests picture order 41.
class Screenshots : public OrderFixture {
protected:
    Screenshots()
    {
        // A plain coloured picture stands in the pictures folder under the name that position 1
        // carries in A_BILDER.
        QImage image(140, 180, QImage::Format_RGB32);
        image.fill(QColor(70, 130, 180));
        image.save(QString::fromStdString((pictures / "zelt.png").string()));
        // Order 41 is the fully filled one, with umlauts and long texts that put the fit of the
        // captions to the test; all positions below belong to it.
        addOrder(orderNumber(41), {{"A_KUNNAME", "Müller"}, {"A_VORNAME", "Jürgen"}, {"A_KUN_NR", "00012"},
                                   {"A_KUNINFO", "Sommerfest am Weiher, Aufbau Freitag"}, {"A_ANSPRECH", "München"},
                                   {"A_TELEFON", "089 123456"}, {"A_STATUS", "ANGEBOT"}, {"A_LEER10", "EUR"},
                                   {"A_FAXE", "Herr"}, {"A_INTERNET", "Lindenstraße 5"}, {"A_ART_NR", "D"},
                                   {"A_KURZTEXT", "80331"}, {"A_RURI_VON", platform::runtime::Date::fromGerman("02.06.2025")},
                                   {"A_RURI_BIS", platform::runtime::Date::fromGerman("02.07.2025")}});
        // Orders 42 and 43 carry few fields and other A_STATUS values, so the list page has three
        // differing rows.
        addOrder(orderNumber(42), {{"A_KUNNAME", "Özdemir"}, {"A_VORNAME", "Aylin"}, {"A_KUN_NR", "00042"},
                                   {"A_ANSPRECH", "Düsseldorf"}, {"A_STATUS", "DAUER EIN"}});
        addOrder(orderNumber(43), {{"A_KUNNAME", "Weißbach"}, {"A_VORNAME", "Günther"}, {"A_STATUS", "VORLAGE"}});
        addPosition(orderNumber(41), 1, {{"A_ART_NR", "Z-1"}, {"A_TEXT", "Partyzelt 3 x 6 m mit Seitenwänden, Aufbau "
                                                                         "vom ##VON## bis zum ##BIS##"},
                                         {"A_PREIS", 249.0}, {"A_EINHEIT", "Tag"}, {"A_BILDER", "zelt.png"}, {"A_AKT_BEST", 150.0}});
        addPosition(orderNumber(41), 2, {{"A_ART_NR", "B-1"}, {"A_TEXT", "Bierzeltgarnitur"}, {"A_ANZAHL", 12.0},
                                         {"A_PREIS", 9.5}, {"A_MWST", 7.0}, {"A_LEER2", true}});
        // The third position has only a text and no price of its own, unlike the two articles
        // before it.
        addPosition(orderNumber(41), 3, {{"A_ART_NR", "### Text"}, {"A_TEXT", "Lieferung frei Haus"}});
        setQuickSlots({{"Z-1", "Zelt"}, {"B-1", "Bierbank"}, {"T-1", "Stehtisch"}});
    }
    // Saves the picture; a window's texts must all fit.
    static void save(QWidget& widget, const QString& name, bool checkTexts = true)
    {
        // The clipped texts are joined and compared with nothing, so a failure prints each text
        // that does not fit, not just their number.
        if (checkTexts) {
            EXPECT_EQ(platform::gui::clippedTexts(widget).join(QStringLiteral(" | ")).toStdString(), "") << name.toStdString();
        }
        // getenv gives null when the variable is unset, and the name then stays bare. With "_125"
        // the picture "brutto_hilfe" becomes "brutto_hilfe_125.png", so the two runs do not
        // overwrite each other.
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    }
};

} // namespace

TEST_F(Screenshots, OrderWindowPages)
{
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    shell.show();
    auto* window = new DTAMIET_AUFT(&shell);
    shell.showChild(window)->adjustSize();
    save(*window, QStringLiteral("auftraege_1_tabelle"));
    // The search for 41 is entered before PSHTAB2 changes the page, because the second picture is
    // meant to show the order that has positions.
    window->search().choose(5);
    window->control<platform::gui::FieldEdit>(QStringLiteral("SLESUCHE"))->setText(QStringLiteral("41"));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    save(*window, QStringLiteral("auftraege_2_anzeige"));
    // The shell is pictured without the text check; the order window inside it has just been
    // checked by itself.
    save(shell, QStringLiteral("auftraege_hauptfenster"), false);
    window->PSHENDE();
}

TEST_F(Screenshots, PositionAndHelperDialogs)
{
    DTADLGAUFPOS position(nullptr, 1, orderNumber(41), QStringLiteral("00012"));
    position.show();
    position.EXPOSE();
    save(position, QStringLiteral("auftragsposition"));

    DLGBLITZPOS quick(nullptr, QStringLiteral("PAUSCHAL"), orderNumber(41), QStringLiteral("00012"));
    quick.show();
    save(quick, QStringLiteral("blitzpositionen"));

    // 249 and 150 are the figures stored for position 1 as A_PREIS and A_AKT_BEST.
    DLGBRUTTO gross(nullptr, 249, 150, 19);
    gross.show();
    save(gross, QStringLiteral("brutto_hilfe"));

    DLGZUAB surcharge(nullptr, orderNumber(41));
    surcharge.show();
    save(surcharge, QStringLiteral("zu_abschlag"));
}
