// Screenshots of the invoice register for the reviewer (TELV_TEST_ARTIFACTS): the list page, the
// edit page with positions, the position editor, the cancellation and the serial-number dialogs,
// the dunning-fee booking and the order-confirmation editor.
// The test that runs them at 125 % adds "_125" to the names (TELV_SCREENSHOT_SUFFIX).
#include "invoice_fixture.h"

#include "db/documents/dbbestaeti.h"
#include "invoices/dlgmahngebuehrbuchen.h"
#include "invoices/dlgrechstorno.h"
#include "invoices/dtadlgrechart_edit.h"
#include "invoices/dtadlgserie.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "shell/dtadlgbestaetigung.h"

#include <QImage>
#include <QMdiSubWindow>
#include <cstdlib>

using platform::runtime::Date;
using telv::test::invoiceNumber;

namespace {

class Screenshots : public telv::test::InvoiceFixture {
protected:
    // Fills the register before a test opens a window or dialog, so that the pictures show filled
    // fields.
    Screenshots()
    {
        // The picture is drawn here, so the test needs no image file. Its name has to match
        // A_BILDER of the first position below.
        QImage image(140, 180, QImage::Format_RGB32);
        image.fill(QColor(70, 130, 180));
        image.save(QString::fromStdString((pictures / "zelt.png").string()));
        // The amounts are stored as given and must agree with each other: 413.02 less 200.0 paid
        // leaves 213.02. The second invoice is unpaid, so its difference is the full 119.0.
        addInvoice(invoiceNumber(41), {{"I_KUNNR", "00012"}, {"I_KUNNAME", "Müller Jürgen"}, {"I_RURI_DAT", Date::fromYmd(2025, 6, 2)},
                                       {"I_BRU_RURI", 413.02}, {"I_ZAHLT", 200.0}, {"I_DIFF", 213.02},
                                       {"I_R_BUCH", Date::fromYmd(2025, 6, 20)}, {"I_LEER2", "Überweisung"},
                                       {"I_BEMERK", "Sommerfest am Weiher"}, {"I_KURZINFO", "Zahlbar innerhalb 14 Tagen"},
                                       {"I_RABATT", 5.0}});
        addInvoice(invoiceNumber(42), {{"I_KUNNR", "00042"}, {"I_KUNNAME", "Özdemir Aylin"}, {"I_RURI_DAT", Date::fromYmd(2025, 7, 1)},
                                       {"I_BRU_RURI", 119.0}, {"I_DIFF", 119.0}, {"I_LEER7", Date::fromYmd(2025, 7, 3)}});
        // The positions differ on purpose: one with a picture, one with a quantity and its own tax
        // rate, and one of text alone without a price. Article 11 is also the one given stock and
        // shown in the serial-number dialog.
        addInvoicePosition(invoiceNumber(41), 1, {{"A_ART_NR", "Z-1"}, {"A_ART_ID", 11.0}, {"A_TEXT", "Partyzelt 3 x 6 m mit Seitenwänden"},
                                                  {"A_GRUND_PR", 249.0}, {"A_EINHEIT", "Tag"}, {"A_BILDER", "zelt.png"},
                                                  {"A_AKT_BEST", 150.0}});
        addInvoicePosition(invoiceNumber(41), 2, {{"A_ART_NR", "B-1"}, {"A_TEXT", "Bierzeltgarnitur"}, {"A_ANZAHL", 12.0},
                                                  {"A_GRUND_PR", 9.5}, {"A_MWST", 7.0}, {"A_LEER2", true}});
        addInvoicePosition(invoiceNumber(41), 3, {{"A_ART_NR", "### Text"}, {"A_TEXT", "Lieferung frei Haus"}});
        addStock(11, 10, 4);
    }
    // Checks for cut-off captions before taking the picture. The texts are joined and compared
    // with an empty string, so a failure names them. The suffix keeps runs at different scaling
    // apart: with "_125", "seriennummern" is saved as seriennummern_125.png; an unset variable
    // adds nothing.
    static void save(QWidget& widget, const QString& name)
    {
        EXPECT_EQ(platform::gui::clippedTexts(widget).join(QStringLiteral(" | ")).toStdString(), "") << name.toStdString();
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    }
};

} // namespace

TEST_F(Screenshots, InvoiceRegisterPages)
{
    shell.SHELLVOGABEGROESSE();
    shell.show();
    window = new DTARECHVERW(&shell);
    // The frame around the window is fitted to its content before the first picture is taken.
    shell.showChild(window)->adjustSize();
    save(*window, QStringLiteral("rechnungen_1_tabelle"));
    show(invoiceNumber(41));
    save(*window, QStringLiteral("rechnungen_2_grunddaten"));
    window->PSHENDE();
}

TEST_F(Screenshots, InvoiceDialogs)
{
    // The dialogs are opened with show(), which returns at once, so the test can go on to take the
    // picture without anyone closing them.
    DTADLGRECHART_EDIT editor(nullptr, 1, invoiceNumber(41), QStringLiteral("00012"));
    editor.show();
    editor.EXPOSE();
    save(editor, QStringLiteral("rechnungsposition"));

    DLGRECHSTORNO storno(nullptr, Date());
    storno.show();
    save(storno, QStringLiteral("rechnung_stornieren"));

    DTADLGSERIE serials(nullptr, {QStringLiteral("I0000000001"), invoiceNumber(41), QStringLiteral("00012"), 11,
                                  QStringLiteral("Z-1"), QStringLiteral("Berg")});
    serials.PSHNEU();
    serials.show();
    save(serials, QStringLiteral("seriennummern"));
}

TEST_F(Screenshots, DunningFeeAndConfirmationDialogs)
{
    // The dialog receives finished texts, padding included, so no dunning entry has to be stored
    // for it.
    DLGMAHNGEBUEHRBUCHEN fee(nullptr, {QStringLiteral("Mahnung 2"), QStringLiteral("   7.50"), QStringLiteral("EUR"),
                                       QStringLiteral("12.50"), QStringLiteral("15.03.2025")});
    fee.show();
    save(fee, QStringLiteral("mahngebuehr_buchen"));

    // Finds the template's record number and closes the table again before the editor opens. 0
    // stands for no template found, and the assertion below then ends the test before an editor is
    // opened on it.
    const std::uint32_t recno = [] {
        dbBestaeti confirmations;
        const bool found = confirmations.GoToTemplate();
        const std::uint32_t number = found ? confirmations.RECNO() : 0;
        confirmations.Close();
        return number;
    }();
    ASSERT_NE(recno, 0u);
    DTADLGBESTAETIGUNG editor(nullptr, invoiceNumber(41), recno);
    editor.show();
    save(editor, QStringLiteral("bestaetigung"));
}
