// A user's day with the articles on a fresh data folder, through the main window: VAT rates and
// units, a new article on every field with its picks, the gross price, a picture imported, enlarged
// and removed, its stock received, recounted and reduced, a copy, a search, a print request and a
// deletion. The tables are read back after each step.
#include "article_fixture.h"
#include "articles/dtadlgbestand.h"
#include "articles/dtadlgeinheit.h"
#include "articles/dtadlgmwst.h"
#include "articles/dtamietartikel.h"
#include "articles/dtamietartikelgrossbild.h"
#include "scripted_pickers.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"
#include "shell/winshell.h"
#include "util/dlgstring.h"
#include "util/getsysdbf.h"
#include "util/mydib.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::ArticleFixture;
using telv::test::StoredRecord;

namespace {

// Holds the main window for one long scenario. The helpers act on the article window through real
// focus, keys and buttons, so window must be set by the test before type() or key() is used.
class ArticleFlow : public ArticleFixture {
protected:
    ArticleFlow()
    {
        // The later key strokes go to the application's focus widget, which exists only in an
        // active window, so the constructor waits until the shell has become active.
        shell.show();
        shell.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
    }

    // A small table dialog of the main menu: one blank record per row, typed into its grid.
    template <class Dialog>
    void fillSmallTable(const QString& form, const QString& command, const std::vector<std::pair<int, QString>>& cells)
    {
        // The answer is queued before the command runs, since runCommand is what opens the dialog.
        // The cells are captured by value, so the callback does not depend on the caller's list.
        messages.expectDialog<Dialog>(form, [cells](Dialog& dialog) {
            for (const auto& [column, text] : cells) {
                dialog.template control<QPushButton>(QStringLiteral("PSHNEU"))->click();
                QAbstractItemModel& rows = *dialog.grid()->model();
                // PSHNEU leaves the new record as the current row of the grid, and the text goes
                // into that row. A pair such as {1, "Fass"} therefore means one new record with
                // "Fass" in column 1.
                rows.setData(rows.index(dialog.grid()->currentIndex().row(), column), text, Qt::EditRole);
            }
            dialog.template control<QPushButton>(QStringLiteral("PSHOK"))->click();
        });
        shell.runCommand(command);
    }
    void type(const char* field, const QString& text)
    {
        // Focus comes first so that the typed keys reach this control. A FieldEdit has its content
        // selected, so typing replaces it; another control, such as the multi-line text, receives
        // the keys at its cursor.
        QWidget* control = window->editPage().control<QWidget>(QString::fromLatin1(field));
        control->setFocus();
        if (auto* edit = qobject_cast<FieldEdit*>(control))
            edit->selectAll();
        telv::test::typeText(control, text);
    }
    void quantity(const QString& typed)
    {
        // Queues one answer to the quantity question. Several calls are used up in the order they
        // were made, so they must follow the order of the buttons that ask.
        messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [typed](dlgString& input) {
            input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(typed);
            input.pshOK();
        });
    }
    void key(QKeySequence keys)
    {
        // Sends the keys to whatever has the focus, as a user would, and falls back to the article
        // window when nothing has it.
        QWidget* focus = QApplication::focusWidget();
        QTest::keySequence(focus ? focus : window, keys);
    }
    StoredRecord article(const QStringList& fields, std::size_t index = 0) const
    {
        // Reads the table again on each call, so it shows what has really been written. An index
        // past the end gives an empty record, which makes the caller's comparison fail instead of
        // reading out of bounds.
        const std::vector<StoredRecord> all = storedArticles(fields);
        return index < all.size() ? all[index] : StoredRecord();
    }
    QString picture(const char* name, int width, int height) const
    {
        // The picture is made in the work folder and not in the pictures folder, so finding it
        // there later proves that the import copied it.
        const std::filesystem::path file = folder.work().path() / name;
        writePicture(file, width, height);
        return QString::fromStdString(file.string());
    }

    // The order of these members matters: the gross price helper and the article commands have to
    // be in place before the shell is constructed, and they are destroyed after it.
    telv::test::ScriptedGrossPriceDialog gross;
    telv::test::ArticlesRegistered registered;
    WINSHELL shell;
    DTAMIETARTIKEL* window = nullptr;
};

} // namespace

// One scenario in which each step builds on the records left by the step before. Steps can't be
// reordered without changing the expected ids, record positions and stock figures.
TEST_F(ArticleFlow, KeepingAnArticleFromItsRatesToItsDeletion)
{
    // A rate and a unit typed into their dialogs beside the shipped ones; the settings give the
    // shipped defaults of a new article.
    fillSmallTable<DTADLGMWST>(QStringLiteral("dtadlgMWST_VO"), QStringLiteral("MENMWST"), {{1, "0"}});
    fillSmallTable<DTADLGEINHEIT>(QStringLiteral("dtadlgEinheit_VO"), QStringLiteral("MENEINHEIT"), {{1, "Fass"}});
    // The typed rate 0 comes last, after the shipped 19 and 7, because stored() gives the records
    // in table order.
    EXPECT_EQ(stored(QStringLiteral("MWST.dbf"), {"M_MWST"}),
              (std::vector<StoredRecord>{{{"M_MWST", "19.00"}}, {{"M_MWST", "7.00"}}, {{"M_MWST", "0.00"}}}));
    EXPECT_EQ(stored(QStringLiteral("Einheit.dbf"), {"E_EINHEIT"}).back(), (StoredRecord{{"E_EINHEIT", "Fass"}}));
    ASSERT_EQ(GETSYSDBF(QStringLiteral("S_N3")).toNumber(), 19.0);
    ASSERT_EQ(GETSYSDBF(QStringLiteral("S_STR7")).toText().trimmed(), QStringLiteral("Stk"));
    // The setting holds the last id given out, so the first new article gets that number plus one.
    const double firstId = GETSYSDBF(QStringLiteral("S_ART_ID")).toNumber() + 1;

    // The article window on an empty table; F2, Ctrl+N: an empty article with the defaults.
    shell.menu().actions(QStringLiteral("MIETARTIKEL")).front()->trigger();
    window = static_cast<DTAMIETARTIKEL*>(shell.FIRSTCHILD(QStringLiteral("DTAMIETARTIKEL")));
    ASSERT_NE(window, nullptr);
    key(QKeySequence(Qt::Key_F2));
    // Ctrl+N asks this even on an empty table; No leads to the blank record with defaults.
    messages.expectBox(QStringLiteral(" A N L E G E A R T "), QStringLiteral("Möchten Sie die aktuellen Daten KOPIEREN?\r\n\r\n"
                                                                           "Bei \"JA\" wird die aktuelle Position KOPIERT.\r\n\r\n"
                                                                           "Bei \"NEIN\" wird ein LEERSATZ angelegt."),
                       MessageAnswer::No);
    key(QKeySequence(Qt::CTRL | Qt::Key_N));
    const QString id = QString::number(firstId, 'f', 2);
    EXPECT_EQ(article({"A_ART_ID", "A_MWST", "A_EINHEIT", "A_ART_NR"}),
              (StoredRecord{{"A_ART_ID", id}, {"A_MWST", "19.00"}, {"A_EINHEIT", "Stk"}, {"A_ART_NR", ""}}));

    // Every field of the edit page, then the rate and the unit picked: what was typed is written first.
    type("A_ART_NR", QStringLiteral("z-100"));
    type("A_KURZTEXT", QStringLiteral("Zelt 4x8"));
    type("A_TEXT", QStringLiteral("Festzelt für 40 Personen"));
    // Return inside the multi-line text makes a line break, which the table stores as \r\n, as the
    // expected A_TEXT below shows.
    QTest::keyClick(window->editPage().control<QWidget>(QStringLiteral("A_TEXT")), Qt::Key_Return);
    telv::test::typeText(window->editPage().control<QWidget>(QStringLiteral("A_TEXT")), QStringLiteral("mit Boden"));
    type("A_AKT_BEST", QStringLiteral("60"));
    type("A_PREIS", QStringLiteral("99,5"));
    type("A_INFO1", QStringLiteral("Zeltbau Süd"));
    type("A_INFO2", QStringLiteral("nur Selbstabholung"));
    window->editPage().control<QCheckBox>(QStringLiteral("A_LEER2"))->setChecked(true);
    // The picks replace the defaults of the new article: 19 becomes 7 and Stk becomes Tag. The
    // comparison with zelt after them also shows that neither pick drops a typed field.
    expectPick(QStringLiteral("7,00 %"));
    window->editPage().control<QPushButton>(QStringLiteral("PSHMWST"))->click();
    expectPick(QStringLiteral("Tag"));
    window->editPage().control<QPushButton>(QStringLiteral("PSHEINHEIT"))->click();
    const QStringList fields = {"A_ART_NR", "A_KURZTEXT", "A_TEXT", "A_AKT_BEST", "A_PREIS", "A_MWST", "A_EINHEIT",
                                "A_INFO1", "A_INFO2", "A_LEER2"};
    // The expected values are in stored form: "99,5" typed with a decimal comma reads back as
    // 99.50, and the ticked A_LEER2 as J. This record is changed step by step and reused for the
    // copy.
    StoredRecord zelt{{"A_ART_NR", "z-100"}, {"A_KURZTEXT", "Zelt 4x8"}, {"A_TEXT", "Festzelt für 40 Personen\r\nmit Boden"},
                      {"A_AKT_BEST", "60.00"}, {"A_PREIS", "99.50"}, {"A_MWST", "7.00"}, {"A_EINHEIT", "Tag"},
                      {"A_INFO1", "Zeltbau Süd"}, {"A_INFO2", "nur Selbstabholung"}, {"A_LEER2", "J"}};
    EXPECT_EQ(article(fields), zelt);

    // The gross price 107.00 at 7 %: the helper gives the net price 100.00.
    gross.expect({100.0, 99.5, 60.0, 7.0});
    window->editPage().control<QPushButton>(QStringLiteral("PSHBRUTTO"))->click();
    zelt["A_PREIS"] = "100.00";
    EXPECT_EQ(article(fields), zelt);

    // A picture: imported, enlarged, removed, imported again.
    messages.expectChooser(picture("festzelt.neu.png", 150, 190));
    window->editPage().control<QPushButton>(QStringLiteral("PSHIMPORTBMP"))->click();
    EXPECT_EQ(article({"A_BILDER"}).value("A_BILDER"), "festzelt.neu.png");
    EXPECT_TRUE(std::filesystem::exists(picturesPath() / "festzelt.neu.png"));
    messages.expectDialog<DTAMIETARTIKELGROSSBILD>(QStringLiteral("dtaMietArtikelGrossBild_VO"), [](DTAMIETARTIKELGROSSBILD& view) {
        // The enlarged view holds the picture in its own size of 150 x 190, not scaled to the
        // window.
        EXPECT_EQ(view.picture()->BitMap().size(), QSize(150, 190));
        view.PSHOK();
    });
    window->editPage().control<QPushButton>(QStringLiteral("PSHGROSSBILD"))->click();
    window->editPage().control<QPushButton>(QStringLiteral("PSHDELBMP"))->click();
    EXPECT_EQ(article({"A_BILDER"}).value("A_BILDER"), "");
    messages.expectChooser(picture("festzelt.jpg", 120, 100));
    window->editPage().PSHIMPORTBMP();
    EXPECT_EQ(article({"A_BILDER"}).value("A_BILDER"), "festzelt.jpg");

    // Its stock: three invoices sold 2 + 3 + 5; 20 received, 5 taken back.
    addInvoicePositions(QStringLiteral("000000001"), {{firstId, 2}});
    addInvoicePositions(QStringLiteral("000000002"), {{firstId, 3}, {firstId + 50, 4}});
    addInvoicePositions(QStringLiteral("000000003"), {{firstId, 5}});
    messages.expectDialog<DTADLGBESTAND>(QStringLiteral("dtadlgBestand_VO"), [](DTADLGBESTAND& stock) {
        EXPECT_EQ(stock.windowTitle(), " Artnr.: z-100 - Kurztext: Zelt 4x8 - Einheit: Tag - Händler: Zeltbau Süd");
        // No stock record was written beforehand, so the 10,00 comes from the invoice positions
        // added above.
        EXPECT_EQ(stock.page().control<FieldEdit>(QStringLiteral("B_LA_IST"))->text(), "10,00");
        stock.page().control<FieldEdit>(QStringLiteral("B_LA_ORT"))->setText(QStringLiteral("Halle 3"));
        stock.page().control<QPushButton>(QStringLiteral("PSHGRUNDBESTAND"))->click();
        stock.page().control<QPushButton>(QStringLiteral("PSHGRUNDRUECK"))->click();
        stock.page().control<QPushButton>(QStringLiteral("PSHABBRUCH"))->click();
    });
    // These answer the two buttons pressed inside the stock dialog: 20 for PSHGRUNDBESTAND, then 5
    // for PSHGRUNDRUECK, which leaves 20 - 5 = 15 in B_LA_GRUND.
    quantity(QStringLiteral("20"));
    quantity(QStringLiteral("5"));
    window->editPage().control<QPushButton>(QStringLiteral("PSHBESTAND"))->click();
    // B_ART_NR holds the article's id and not its number z-100. The storage place is kept although
    // the dialog was left with PSHABBRUCH.
    EXPECT_EQ(stored(QStringLiteral("Bestand.dbf"), {"B_ART_NR", "B_LA_ORT", "B_LA_GRUND", "B_LA_IST"}),
              (std::vector<StoredRecord>{{{"B_ART_NR", id}, {"B_LA_ORT", "Halle 3"}, {"B_LA_GRUND", "15.00"}, {"B_LA_IST", "10.00"}}}));

    // A copy with the next id; back on the list, found by its short text.
    messages.expectBox(QStringLiteral(" A N L E G E A R T "), QStringLiteral("Möchten Sie die aktuellen Daten KOPIEREN?\r\n\r\n"
                                                                           "Bei \"JA\" wird die aktuelle Position KOPIERT.\r\n\r\n"
                                                                           "Bei \"NEIN\" wird ein LEERSATZ angelegt."),
                       MessageAnswer::Yes)
        .expectBox(QStringLiteral("INFO!"), QStringLiteral(" SATZ  KOPIERT \r\n\r\n LEERTASTE DRÜCKEN "));
    key(QKeySequence(Qt::CTRL | Qt::Key_N));
    StoredRecord copy = zelt;
    // The copy differs from its source in two fields: it takes the next id, and its picture is
    // empty although the source still has festzelt.jpg.
    copy.insert("A_ART_ID", QString::number(firstId + 1, 'f', 2));
    copy.insert("A_BILDER", "");
    QStringList copyFields = fields;
    copyFields << "A_ART_ID" << "A_BILDER";
    EXPECT_EQ(article(copyFields, 1), copy);
    type("A_KURZTEXT", QStringLiteral("Zelt 5x10"));
    // Leaving the edit page with F1 has to write the changed short text; the next line reads it
    // from the table.
    key(QKeySequence(Qt::Key_F1));
    EXPECT_EQ(article({"A_KURZTEXT"}, 1).value("A_KURZTEXT"), "Zelt 5x10");
    // The search ignores case, since "zelt 4" finds "Zelt 4x8". It also moves the window back from
    // the copy to the first article.
    telv::test::typeText(window->control<FieldEdit>(QStringLiteral("SLESUCHE")), QStringLiteral("zelt 4"));
    EXPECT_EQ(window->artikel().A_KURZTEXT.value().trimmed(), "Zelt 4x8");

    // Its print request, then the copy deleted.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Das Druckmenü ist in diesem Programmstand noch nicht vorhanden."));
    key(QKeySequence(Qt::CTRL | Qt::Key_D));
    // The copy must be the current record before the deletion, otherwise the original would go.
    // Hence the search order is chosen and "zelt 5" typed first.
    window->search().choose(1);
    telv::test::typeText(window->control<FieldEdit>(QStringLiteral("SLESUCHE")), QStringLiteral("zelt 5"));
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich > ??? < löschen?"), MessageAnswer::Yes);
    window->menu().action(DataWindow::kDelete)->trigger();
    EXPECT_EQ(storedArticles({"A_KURZTEXT"}), (std::vector<StoredRecord>{{{"A_KURZTEXT", "Zelt 4x8"}}}));
    EXPECT_EQ(stored(QStringLiteral("Bestand.dbf"), {"B_ART_NR"}).size(), 1u) << "the stock record stays";

    window->control<QPushButton>(QStringLiteral("PSHENDE"))->click();
    EXPECT_EQ(shell.COUNTCHILD(QStringLiteral("DTAMIETARTIKEL")), 0);
}
