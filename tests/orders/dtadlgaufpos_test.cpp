// The position dialog over order positions and, with a form of its own, over invoice positions:
// the new empty position and its number, the markup, the gross helper, the pick lists and the
// picture area.
#include "order_fixture.h"
#include "orders/dlgbrutto.h"
#include "orders/dtadlgaufpos.h"

#include "articles/dtamietartikelgrossbild.h"
#include "db/documents/dbruri_art.h"
#include "platform/gui/field_edit.h"

#include "keyboard.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>

using platform::gui::FieldEdit;
using telv::test::OrderFixture;
using telv::test::orderNumber;
using telv::test::StoredRecord;

namespace {

// The invoice position editor as the invoice window builds it: the same dialog over the invoice
// positions, its sales price edit bound to A_GRUND_PR.
class InvoicePositionDialog : public PositionDialog {
public:
    // The static spec() can be called here although the base class is not constructed yet.
    InvoicePositionDialog(std::uint32_t recno, const QString& rechNr, const QString& modus)
        : PositionDialog(spec(), nullptr, PositionKind::invoice(), recno, rechNr, modus)
    {
    }
    static const platform::gui::FormSpec& spec()
    {
        // Built once from a copy of the order form, so the order dialog keeps its own names. Being
        // static, it outlives every dialog that is given the reference.
        static const platform::gui::FormSpec s = [] {
            platform::gui::FormSpec form = DTADLGAUFPOS_VO::spec();
            // A form name of its own lets a test expect this dialog apart from the order one.
            form.name = QStringLiteral("dtadlgRechArt_Edit_VO");
            // Only the name of the price control changes, and with it the field it edits. The
            // literal assigned to it lives as long as the program, which a pointer into a
            // temporary string would not.
            for (platform::gui::ControlSpec& control : form.controls)
                if (QString::fromLatin1(control.name) == QLatin1String("A_PREIS"))
                    control.name = "A_GRUND_PR";
            return form;
        }();
        return s;
    }
};

// Each test starts with one order without positions. Dialogs are opened by record number, which in
// these tests is the order in which positions were appended, and results are read back from the
// table after closing.
class PositionDialogTest : public OrderFixture {
protected:
    PositionDialogTest() { addOrder(kOrder, {{"A_KUN_NR", "00007"}}); }

    // Opens the dialog on `recno` of the order (or in `modus`), lets `drive` play the user.
    void open(std::uint32_t recno, const QString& modus, std::function<void(DTADLGAUFPOS&)> drive)
    {
        DTADLGAUFPOS dialog(nullptr, recno, kOrder, QStringLiteral("00007"), modus);
        // An empty modus edits the given record, while LEER with record 0 appends a new one.
        messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), std::move(drive));
        dialog.Show();
    }
    // The dialog on the order's only position.
    void edit(std::function<void(DTADLGAUFPOS&)> drive) { open(1, {}, std::move(drive)); }
    // Needs at least one position in the order, since front() of an empty list is undefined.
    StoredRecord position(const QStringList& fields) const { return positionsOf(kOrder, fields).front(); }
    static void type(PositionDialog& dialog, const char* field, const QString& text)
    {
        auto* edit = dialog.control<FieldEdit>(QString::fromLatin1(field));
        edit->setText(text);
    }
    // A picture of that size in the pictures folder, or at `folder` when given.
    QString picture(const char* name, int width, int height, const std::filesystem::path& folder = {}) const
    {
        // The suffix of the name decides the image format in which QImage saves the file. The full
        // path is returned because the file chooser and the message texts need it.
        const std::filesystem::path file = (folder.empty() ? pictures : folder) / name;
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
        return QString::fromStdString(file.string());
    }

    const QString kOrder = orderNumber(1);
};

} // namespace

TEST_F(PositionDialogTest, AnEmptyPositionTakesTheNextNumberAndTheDefaults)
{
    // S_N3 and S_STR7 supply the tax rate and the unit of a new position, so the values differ
    // from the usual 19 and Stk.
    settings({{"S_N3", 7.0}, {"S_STR7", "Std"}});
    open(0, QStringLiteral("LEER"), [](DTADLGAUFPOS& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Auftrag: 000000001 KundenNr.: 00007");
        // The record exists as soon as the dialog is open, before anything is typed; ending
        // without input keeps it.
        EXPECT_NE(dialog.SATZNUMMER(), 0u);
        dialog.PSHENDE();
    });
    EXPECT_EQ(positionsOf(kOrder, {"A_POSITION", "A_ANZAHL", "A_MWST", "A_EINHEIT", "A_PREIS", "A_AKT_BEST", "A_ART_NR"}),
              (std::vector<StoredRecord>{{{"A_POSITION", "1.00"}, {"A_ANZAHL", "1.00"}, {"A_MWST", "7.00"},
                                          {"A_EINHEIT", "Std"}, {"A_PREIS", "0.00"}, {"A_AKT_BEST", "0.00"},
                                          {"A_ART_NR", ""}}}));

    // With 1, 2 and 7 present the next number is 8: the highest plus one, and the gap from 3 to 6
    // is not filled.
    for (int number : {2, 7})
        addPosition(kOrder, number);
    open(0, QStringLiteral("LEER"), [](DTADLGAUFPOS& dialog) { dialog.PSHENDE(); });
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{1, 2, 7, 8}));
}

TEST_F(PositionDialogTest, NoPositionAfterNumber999)
{
    addPosition(kOrder, 999);
    // Queued before the dialog is constructed, so that the box is met whether the constructor or
    // Show raises it.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Nach Position 999 kann keine weitere Position angelegt "
                                                               "werden!\r\nNummerieren Sie die Positionen mit \"Folge\" neu."));
    DTADLGAUFPOS dialog(nullptr, 0, kOrder, QStringLiteral("00007"), QStringLiteral("LEER"));
    dialog.Show();  // closed before it is shown: no dialog for the scripted user
    // Record number 0 shows that nothing was appended, and the list of positions below confirms
    // it.
    EXPECT_EQ(dialog.SATZNUMMER(), 0u);
    EXPECT_EQ(positionNumbers(kOrder), (std::vector<int>{999}));
}

TEST_F(PositionDialogTest, TheMarkupOnThePurchasePriceGivesTheSalesPrice)
{
    struct Case {
        const char* markup;
        double einkauf;
        const char* preis;
        const char* shown;  // the markup field afterwards
    };
    // The markup is a percentage added to the purchase price: 10.00 plus 25 % is 12.50. A markup
    // or a purchase price of 0 leaves the 5,00 in place, and the markup field is shown with three
    // decimals in either case.
    const Case cases[] = {
        {"25", 10.00, "12.50", "25,000"},
        {"12,5", 9.99, "11.24", "12,500"},  // 1.24875 rounds to 1.25
        {"0", 10.00, "5.00", "0,000"},      // unchanged
        {"25", 0, "5.00", "25,000"},        // unchanged
    };
    addPosition(kOrder, 1, {{"A_PREIS", 5.0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        edit([&](DTADLGAUFPOS& dialog) {
            // The cases share one position, and the first one has already stored 12.50 there.
            // Without this reset the unchanged cases would not find their 5,00.
            type(dialog, "A_PREIS", QStringLiteral("5,00"));
            // The field expects a decimal comma.
            type(dialog, "A_AKT_BEST", QString::number(c.einkauf, 'f', 2).replace('.', ','));
            type(dialog, "SLEAUF", QString::fromLatin1(c.markup));
            dialog.control<QPushButton>(QStringLiteral("PSHAUF"))->click();
            EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("SLEAUF"))->text(), c.shown);
            EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("A_PREIS"))->text(),
                      QString::fromLatin1(c.preis).replace('.', ','));
            dialog.PSHENDE();
        });
        // Read from the table after closing, so the computed price must have been saved and not
        // only shown.
        EXPECT_EQ(position({"A_PREIS"}).value("A_PREIS"), c.preis);
    }
    // S_P_RAB prefills the markup field when the dialog opens.
    settings({{"S_P_RAB", 12.5}});
    edit([](DTADLGAUFPOS& dialog) {
        EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("SLEAUF"))->text(), "12,500");
        dialog.PSHENDE();
    });
}

TEST_F(PositionDialogTest, EnterAfterTheQuantityMovesOnAndLeavesThePriceAlone)
{
    // With this markup and the purchase price 45, an Enter that applied it would turn 89.00 into
    // 49.50, so the check on the price would notice.
    settings({{"S_P_RAB", 10.0}});
    addPosition(kOrder, 1, {{"A_PREIS", 89.0}, {"A_AKT_BEST", 45.0}});
    edit([](DTADLGAUFPOS& dialog) {
        // The keys are sent to the focused field, which requires the window to be active first.
        ASSERT_TRUE(telv::test::showActive(dialog));
        EXPECT_EQ(telv::test::focused(), "A_ANZAHL") << "the quantity, the first field of the form";
        telv::test::typeKeys(QStringLiteral("2"));
        telv::test::press(Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.control<FieldEdit>(QStringLiteral("A_PREIS"))->text(), "89,00") << "no markup applied";
        EXPECT_EQ(telv::test::focused(), "A_TEXT") << "the next field of the form";
        telv::test::press(Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    // The quantity typed before Escape is stored: closing this way keeps the input instead of
    // dropping it.
    EXPECT_EQ(position({"A_ANZAHL", "A_PREIS"}), (StoredRecord{{"A_ANZAHL", "2.00"}, {"A_PREIS", "89.00"}}));
}

TEST_F(PositionDialogTest, TheGrossHelperSetsTheSalesPriceUnlessItGivesNothing)
{
    // At 7.6 % the gross of 108 gives 108 / 1.076 = 100.37. A factor rounded to 1.08 would give
    // 100.00.
    addPosition(kOrder, 1, {{"A_PREIS", 50.0}, {"A_MWST", 7.6}, {"A_AKT_BEST", 20.0}});
    edit([this](DTADLGAUFPOS& dialog) {
        // Queued inside the outer script because the helper opens on top of the position dialog.
        // It must start with that dialog's sales and purchase price.
        messages.expectDialog<DLGBRUTTO>(QStringLiteral("dlgBrutto_VO"), [](DLGBRUTTO& helper) {
            EXPECT_EQ(helper.control<FieldEdit>(QStringLiteral("SLEVKNETTO"))->text(), "50,00");
            EXPECT_EQ(helper.control<FieldEdit>(QStringLiteral("SLEEKNETTO"))->text(), "20,00");
            helper.control<FieldEdit>(QStringLiteral("SLEVKBRUTTO"))->setText(QStringLiteral("108"));
            helper.PSHENDE();
        });
        dialog.PSHBRUTTO();
        dialog.PSHENDE();
    });
    EXPECT_EQ(position({"A_PREIS"}).value("A_PREIS"), "100.37");

    addOrder(orderNumber(2));
    addPosition(orderNumber(2), 1);
    // The position of the second order is the second record of the table, hence record number 2
    // although it is the first of its order.
    DTADLGAUFPOS dialog(nullptr, 2, orderNumber(2), QString());
    messages.expectDialog<DTADLGAUFPOS>(QStringLiteral("dtadlgAufPos_VO"), [this](DTADLGAUFPOS& d) {
        // The position has the price 0, so cancelling the helper hands back 0, which must leave
        // A_PREIS untouched.
        messages.expectDialog<DLGBRUTTO>(QStringLiteral("dlgBrutto_VO"), [](DLGBRUTTO& helper) { helper.PSHABBRUCH(); });
        d.PSHBRUTTO();
        d.PSHENDE();
    });
    dialog.Show();
    EXPECT_EQ(positionsOf(orderNumber(2), {"A_PREIS"}).front().value("A_PREIS"), "0.00") << "NETTO 0 writes nothing";
}

TEST_F(PositionDialogTest, UnitAndRateComeFromTheirPickLists)
{
    addPosition(kOrder, 1);  // the units and rates are the shipped ones
    edit([this](DTADLGAUFPOS& dialog) {
        type(dialog, "A_KURZTEXT", QStringLiteral("Zelt"));  // written before the pick
        expectPick(QStringLiteral(" E I N H E I T  "), QStringLiteral("Tag"));
        dialog.PSHEINHEIT();
        // The -1 chooses no entry. The unit must stay at Tag from the pick before it.
        expectPick(QStringLiteral(" E I N H E I T  "), -1);
        dialog.PSHEINHEIT();
        expectPick(QStringLiteral(" M W S T "), QStringLiteral("7,00 %"));
        dialog.PSHMWST();
        dialog.PSHENDE();
    });
    // The short text was typed before the picks and must survive them.
    EXPECT_EQ(position({"A_EINHEIT", "A_MWST", "A_KURZTEXT"}),
              (StoredRecord{{"A_EINHEIT", "Tag"}, {"A_MWST", "7.00"}, {"A_KURZTEXT", "Zelt"}}));
}

TEST_F(PositionDialogTest, ThePictureAreaShowsImportsRemovesAndEnlarges)
{
    // The first size is shown without a warning. The second is 10 pixels wider, though much lower,
    // and is shown with the distortion warning.
    picture("klein.png", 150, 190);
    picture("breit.png", 160, 100);
    // The three positions become records 1 to 3, which the cases use to open them: no picture, one
    // that fits and one that does not.
    addPosition(kOrder, 1);
    addPosition(kOrder, 2, {{"A_BILDER", "klein.png"}});
    addPosition(kOrder, 3, {{"A_BILDER", "breit.png"}});
    struct Case {
        std::uint32_t recno;
        bool shown, warned;
        const char* name;
    };
    for (const Case& c : {Case{1, false, false, "Bild: "}, Case{2, true, false, "Bild: klein.png"},
                          Case{3, true, true, "Bild: breit.png"}}) {
        open(c.recno, {}, [&](DTADLGAUFPOS& dialog) {
            EXPECT_EQ(dialog.control<QWidget>(QStringLiteral("CUSTOMCONTROL1"))->isVisible(), c.shown) << c.name;
            EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHGROSSBILD"))->isVisible(), c.shown) << c.name;
            EXPECT_EQ(dialog.control<QPushButton>(QStringLiteral("PSHDELBMP"))->isVisible(), c.shown) << c.name;
            EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("TXTVERZERRT"))->isVisible(), c.warned) << c.name;
            EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("BILDNAME"))->text(), c.name);
            dialog.PSHENDE();
        });
    }

    // Importing a picture from elsewhere: a large one only after the question, then copied under
    // its whole file name and stored; the full-size window shows it; removing keeps the file.
    const std::filesystem::path elsewhere = folder.work().path();
    // The name has two dots on purpose: cutting it at the first one would give Zelt.png or Zelt
    // instead of the whole name. At 300 pixels it is also wide enough to bring up the size
    // question.
    const QString source = picture("Zelt.gross.png", 300, 100, elsewhere);
    // Opens record 1, the position without a picture; the order has two more by now.
    edit([&](DTADLGAUFPOS& dialog) {
        messages.expectChooser(source);
        messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + source
                                                           + QStringLiteral(" ist zu groß! Das Bild kann verzerrt dargestellt "
                                                                            "werden, soll es dennoch eingelesen werden?"),
                           platform::gui::MessageAnswer::Yes);
        dialog.PSHIMPORTBMP();
        EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("BILDNAME"))->text(), "Bild: Zelt.gross.png");
        EXPECT_TRUE(dialog.control<QLabel>(QStringLiteral("TXTVERZERRT"))->isVisible());
        messages.expectDialog<DTAMIETARTIKELGROSSBILD>(QStringLiteral("dtaMietArtikelGrossBild_VO"),
                                                       [](DTAMIETARTIKELGROSSBILD& window) {
                                                           EXPECT_EQ(window.windowTitle(), "Bild: Zelt.gross.png");
                                                           window.PSHOK();
                                                       });
        dialog.PSHGROSSBILD();
        dialog.PSHENDE();
    });
    // The import has made a copy in the pictures folder, and the position stores just the file
    // name without a path.
    EXPECT_TRUE(std::filesystem::exists(pictures / "Zelt.gross.png"));
    EXPECT_EQ(position({"A_BILDER"}).value("A_BILDER"), "Zelt.gross.png");

    edit([&](DTADLGAUFPOS& dialog) {
        // The same file again asks before it replaces the copy; No keeps everything.
        messages.expectChooser(source);
        // The size question comes first and has to be answered with Yes, or the question about
        // replacing the copy would not be reached.
        messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + source
                                                           + QStringLiteral(" ist zu groß! Das Bild kann verzerrt dargestellt "
                                                                            "werden, soll es dennoch eingelesen werden?"),
                           platform::gui::MessageAnswer::Yes);
        messages.expectBox(QStringLiteral("Hinweis!"),
                           QStringLiteral("Das Bild Zelt.gross.png gibt es schon soll das vorhandene Bild überschrieben werden?"),
                           platform::gui::MessageAnswer::No);
        dialog.PSHIMPORTBMP();
        // A picture of the pictures folder cannot be imported into itself.
        const QString own = QString::fromStdString((pictures / "Zelt.gross.png").string());
        // Here the chosen file is the stored copy itself. The size is asked about first again, and
        // only then is the import refused.
        messages.expectChooser(own);
        messages.expectBox(QStringLiteral("Hinweis!"), QStringLiteral("Das Bild ") + own
                                                           + QStringLiteral(" ist zu groß! Das Bild kann verzerrt dargestellt "
                                                                            "werden, soll es dennoch eingelesen werden?"),
                           platform::gui::MessageAnswer::Yes);
        messages.expectBox(QStringLiteral("Hinweis!"),
                           QStringLiteral("Das Bild  > ") + own + QStringLiteral(" < kann sich nicht selbst Importiren!"));
        dialog.PSHIMPORTBMP();
        // An empty path is a cancelled chooser: no box is queued, so the import has to end
        // silently.
        messages.expectChooser(QString());
        dialog.PSHIMPORTBMP();
        // Clears the entry of the position and hides the picture area, but the file stays in the
        // pictures folder, as the last check shows.
        dialog.PSHDELBMP();
        EXPECT_FALSE(dialog.control<QWidget>(QStringLiteral("CUSTOMCONTROL1"))->isVisible());
        dialog.PSHENDE();
    });
    EXPECT_EQ(position({"A_BILDER"}).value("A_BILDER"), "");
    EXPECT_TRUE(std::filesystem::exists(pictures / "Zelt.gross.png"));
}

TEST_F(PositionDialogTest, TheRefreshModeClosesBeforeItIsShown)
{
    addPosition(kOrder, 1, {{"A_PREIS", 9.0}});
    DTADLGAUFPOS dialog(nullptr, 0, kOrder, QString(), QStringLiteral("FRISCHE"));
    dialog.Show();  // no dialog for the scripted user
    EXPECT_FALSE(dialog.isVisible());
    // The mode must leave the existing position as it is and append no other.
    EXPECT_EQ(position({"A_PREIS"}).value("A_PREIS"), "9.00");
}

TEST_F(PositionDialogTest, TheSameDialogEditsInvoicePositions)
{
    // Three positions with a filled A_IDENT come first, so the test can see that the new one gets
    // number 4 and does not take over their A_IDENT.
    dbRuri_Art invoicePositions;
    for (int number = 1; number <= 3; ++number) {
        ASSERT_TRUE(invoicePositions.append());
        write(invoicePositions, {{"A_RECHNR", "000000077"}, {"A_POSITION", number}, {"A_IDENT", "I0000000001"}});
        // Each record is released after writing, and the table is closed before the dialog works
        // on the same data.
        ASSERT_TRUE(invoicePositions.UNlock());
    }
    invoicePositions.Close();

    InvoicePositionDialog dialog(0, QStringLiteral("000000077"), QStringLiteral("LEER"));
    messages.expectDialog<InvoicePositionDialog>(QStringLiteral("dtadlgRechArt_Edit_VO"), [](InvoicePositionDialog& d) {
        d.control<FieldEdit>(QStringLiteral("A_AKT_BEST"))->setText(QStringLiteral("50"));
        d.control<FieldEdit>(QStringLiteral("SLEAUF"))->setText(QStringLiteral("20"));
        // 50 plus 20 % is 60, which must arrive in A_GRUND_PR, the field that the renamed price
        // control is bound to.
        d.PSHAUF();
        d.PSHENDE();
    });
    dialog.Show();
    // The local variable hides the member function of the same name even in its own initializer,
    // so the call needs this->.
    const std::vector<StoredRecord> stored = this->stored(QStringLiteral("Ruri_Art.dbf"),
                                                          {"A_RECHNR", "A_POSITION", "A_IDENT", "A_GRUND_PR", "A_ANZAHL"});
    // Stops the test when the new record is missing, as back() would then compare one of the
    // prepared positions.
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored.back(), (StoredRecord{{"A_RECHNR", "000000077"}, {"A_POSITION", "4.00"}, {"A_IDENT", ""},
                                           {"A_GRUND_PR", "60.00"}, {"A_ANZAHL", "1.00"}}));
}
