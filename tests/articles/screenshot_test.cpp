// Screenshots of the article windows for the reviewer (TELV_TEST_ARTIFACTS): both pages of the
// article window with a picture, the article picker, the DATANORM picker, the stock dialog, the
// full-size picture, the units and VAT-rates dialogs, the price change and the VAT exchange. The
// test that runs them at 125 % adds "_125" to the names (TELV_SCREENSHOT_SUFFIX).
#include "article_fixture.h"
#include "articles/dlgartikelangleich.h"
#include "articles/dlgdtamietartsuch.h"
#include "articles/dlgmwstartikel.h"
#include "articles/dtadlgbestand.h"
#include "articles/dtadlgdatanormsuch.h"
#include "articles/dtadlgeinheit.h"
#include "articles/dtadlgmwst.h"
#include "articles/dtamietartikel.h"
#include "articles/dtamietartikelgrossbild.h"
#include "scripted_pickers.h"

#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <QMdiSubWindow>
#include <cstdlib>

using telv::test::ArticleFixture;

namespace {

// Data and saving for the pictures. Apart from the writing of the files nothing is compared, so a
// changed layout does not fail here; it has to be seen in the images.
class Screenshots : public ArticleFixture {
protected:
    Screenshots()
    {
        // Written straight into the pictures folder, without the import and its questions. The
        // first fits the area of 155 x 197, the second exceeds it, and the articles below name
        // both files.
        writePicture(picturesPath() / "festzelt.png", 150, 190);
        writePicture(picturesPath() / "buehne.jpg", 420, 300);
        // By short text the order is Bühne, Festgarnitur, Festzelt, Kühlanhänger. The page test
        // needs Festgarnitur, the second one, to have no picture.
        addArticles({{"Z-100", "Festzelt 8x16", 480, 1, 19, "Tag", false, "Zeltbau Süd GmbH",
                      "Festzelt mit Holzboden, Seitenwänden und Beleuchtung,\r\nfür 120 Personen", "festzelt.png"},
                     {"B-200", "Bühne 6x4", 250, 2, 19, "Tag", false, "Bühnenbau Köhler", "Bühne mit Treppe", "buehne.jpg"},
                     {"G-7", "Festgarnitur", 12.5, 3, 7, "Stk", true, "Möbelverleih Öztürk", "Tisch und zwei Bänke"},
                     {"K-12", "Kühlanhänger", 89, 4, 19, "Tag", false, "Kältetechnik Weiß", "Kühlanhänger 2,5 m³"}});
        addRates({0});  // beside the shipped rates and units
        addInvoicePositions(QStringLiteral("000000001"), {{1, 2}, {1, 3}});
        writeDatanorm({{"Elektro Maier", "E-100", "KABEL", "Kabel NYM 3x1,5 mm² Ring 50 m", "m", 12.34},
                       {"Bau Müller", "B-9", "SCHALUNG", "Schalungsplatte 50 x 200 cm", "Stk", 17.5}});
    }
    // Draws the widget into an image file. With the suffix _125 the name bestand becomes
    // bestand_125.png; when the variable is not set, getenv() returns null and nothing is added. A
    // failed save is reported but does not stop the pictures that follow.
    static void save(QWidget& widget, const QString& name)
    {
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    }
};

} // namespace

TEST_F(Screenshots, ArticleWindowPages)
{
    // Lets the button for the gross price appear enabled, as it is disabled without a helper.
    telv::test::ScriptedGrossPriceDialog gross;
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    shell.show();
    auto* window = new DTAMIETARTIKEL(&shell);
    // Sized to its content before the first picture is taken.
    shell.showChild(window)->adjustSize();
    save(*window, QStringLiteral("artikel_1_tabelle"));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    save(*window, QStringLiteral("artikel_2_grunddaten"));
    // Moving to another record works from the list page, so the test goes back there before
    // PSHNEXT. That leads from Bühne to Festgarnitur, and the edit page is then shown without a
    // picture.
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    window->MENUCOMMAND(QStringLiteral("PSHNEXT"));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    save(*window, QStringLiteral("artikel_2_grunddaten_ohne_bild"));
    save(shell, QStringLiteral("artikel_hauptfenster"));
    window->PSHENDE();
}

TEST_F(Screenshots, PickersAndDialogs)
{
    ArticlePickRequest request;
    request.slot = 199;
    DLGDTAMIETARTSUCH picker(request);
    // These dialogs are opened with show(), which returns at once, so the test can take the
    // picture and go on. They stay open until the test ends.
    picker.show();
    save(picker, QStringLiteral("artikelsuche"));

    DTADLGDATANORMSUCH datanorm(nullptr);
    datanorm.show();
    save(datanorm, QStringLiteral("datanormsuche"));

    // The id and the texts repeat the first article of the constructor, so the dialog matches the
    // stored data.
    DTADLGBESTAND stock(nullptr, 1, QStringLiteral("Z-100"), QStringLiteral("Festzelt 8x16"), QStringLiteral("Tag"),
                        QStringLiteral("Zeltbau Süd GmbH"));
    // Fills in the storage place by hand, so that the picture does not show the field empty.
    stock.page().control<platform::gui::FieldEdit>(QStringLiteral("B_LA_ORT"))->setText(QStringLiteral("Halle 3, Regal 12"));
    stock.show();
    save(stock, QStringLiteral("bestand"));

    // Uses the picture that exceeds the area of the edit page, so the view differs from what that
    // page can show.
    DTAMIETARTIKELGROSSBILD view(nullptr, QStringLiteral("buehne.jpg"));
    view.show();
    save(view, QStringLiteral("vollbild"));

    DTADLGEINHEIT units(nullptr);
    // Set before show(), so that the picture carries a title. The rates below are treated the same
    // way.
    units.setWindowTitle(QStringLiteral(" E I N H E I T "));
    units.show();
    save(units, QStringLiteral("einheiten"));

    DTADLGMWST rates(nullptr);
    rates.setWindowTitle(QStringLiteral(" M W S T "));
    rates.show();
    save(rates, QStringLiteral("mwst"));

    DLGARTIKELANGLEICH prices(nullptr);
    prices.show();
    save(prices, QStringLiteral("preisangleich"));

    DLGMWSTARTIKEL exchange(nullptr);
    exchange.show();
    save(exchange, QStringLiteral("mwst_austausch"));
}
