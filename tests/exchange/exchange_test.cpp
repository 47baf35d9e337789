// The notebook exchange: master data copied into the exchange folder for the notebook, and the
// notebook's orders taken back from the exchange tables under new order numbers, through the two
// dialogs and the main window's menu items.
#include "order_fixture.h"

#include "db/base/dbsysdbf.h"
#include "db/base/table_file.h"
#include "db/documents/dbauft_art_vo.h"
#include "db/documents/dbmiet_auf_vo.h"
#include "db/base/datafolder.h"
#include "platform/os/paths.h"
#include "exchange/dlgexport.h"
#include "exchange/dlgimport.h"
#include "exchange/exchange_windows.h"
#include "exchange/order_import.h"
#include "platform/dataserver/dataserver.h"
#include "platform/gui/caption_fit.h"
#include "platform/gui/field_edit.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

#include <QCheckBox>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::dataserver::FieldValue;
using platform::gui::MessageAnswer;
using telv::test::orderNumber;

namespace {

using Fields = std::vector<std::pair<const char*, FieldValue>>;

// Text of the box the export shows for a file it could not copy. It comes once for each file, so
// the tests expect it as often as files fail.
const QString kNotCopied = QStringLiteral("Datei konnte nicht kopiert werden");

// Gives each test an exchange folder of its own and settings that point to it, plus helpers that
// write the notebook's tables and look at what is left in the folder. The helpers use ASSERT_ in
// void functions: a failure there leaves only the helper, and the calling test goes on with a
// missing or half-filled table.
class Exchange : public telv::test::OrderFixture {
protected:
    // `folder` comes from the base class, which is built before this member initializer runs, so
    // its path can be used here.
    Exchange()
        : exchange(folder.data().path() / "austausch")
    {
        fs::create_directories(exchange);
        // S_N5 is the last order number given out. With 41 the first imported order becomes 42,
        // the second 43, and the setting then reads 43. EUR is the currency that has to replace
        // the notebook's own.
        settings({{"S_SLANG3", QString::fromStdString(exchange.string())}, {"S_N5", 41.0}, {"S_STR9", "EUR"}});
    }

    // An exchange table as the notebook writes it: the layout of the order table (or of the
    // position table), without an index, under the given file name; fields in `without` left out.
    void makeExchangeTable(const db::TableSchema& layout, const std::string& name, const std::vector<Fields>& records,
                           const std::string& without = {})
    {
        // Works on a copy of the layout, because the tags and the index name are cleared so that
        // the table is created without an index.
        db::TableSchema schema = layout;
        schema.tags.clear();
        schema.indexBaseName.clear();
        std::erase_if(schema.fields, [&](const db::FieldSpec& field) { return field.name == without; });
        const std::string path = (exchange / name).string();
        ASSERT_TRUE(db::createTableFile(path, schema).ok()) << path;
        platform::dataserver::DataServer table;
        ASSERT_TRUE(table.open(QString::fromStdString(path), {true, false}).ok());
        for (const Fields& record : records) {
            // Each record is committed and unlocked before the next is appended, and the table is
            // closed at the end. Nothing of this helper still holds the file when the import opens
            // it.
            ASSERT_TRUE(table.append().ok());
            for (const auto& [field, value] : record)
                ASSERT_TRUE(table.fieldPut(field, value).ok()) << field;
            ASSERT_TRUE(table.commit().ok());
            ASSERT_TRUE(table.unlock().ok());
        }
        ASSERT_TRUE(table.close().ok());
    }
    // Two notebook orders, 5 with two positions and 6 with three, and a position of no order.
    void notebookOrders(const std::string& headers = "EX_1ANG.DBF", const std::string& positions = "EX_2ANG.dbf",
                        const std::string& headerWithout = {})
    {
        // Order 5 carries the values the import must not keep, A_LEER2 set and the currency DM,
        // beside values it must keep such as the customer number and the gross total.
        makeExchangeTable(dbMiet_Auf_VO::schema(), headers,
                          {{{"A_AUFTRAG", orderNumber(5)}, {"A_STATUS", "ANGEBOT"}, {"A_KUN_NR", "00007"},
                            {"A_KUNNAME", "Lindner"}, {"A_LEER2", true}, {"A_LEER10", "DM"}, {"A_BRU_ANGE", 119.0},
                            {"A_RURI_VON", platform::runtime::Date::fromYmd(2026, 6, 1)}},
                           {{"A_AUFTRAG", orderNumber(6)}, {"A_STATUS", "IN ARBEIT"}, {"A_KUN_NR", "00000"},
                            {"A_KUNNAME", "Fremd"}}},
                          headerWithout);
        // The positions of the two orders are mixed on purpose, so they can only be matched by
        // order number and not by their place in the table. Order 5 has the numbers 1 and 4, a gap
        // that must survive the import. Order 9 has no header, so of the six records five are
        // taken over: 2 for order 5 and 3 for order 6.
        makeExchangeTable(dbAuft_Art_VO::schema(), positions,
                          {{{"A_AUFTRAG", orderNumber(5)}, {"A_POSITION", 1}, {"A_ART_NR", "Z-1"}, {"A_ANZAHL", 2.0},
                            {"A_LANGTEXT", "Zelt mit Boden"}, {"A_BILDER", "zelt.png"}},
                           {{"A_AUFTRAG", orderNumber(6)}, {"A_POSITION", 1}, {"A_ART_NR", "B-1"}},
                           {{"A_AUFTRAG", orderNumber(5)}, {"A_POSITION", 4}, {"A_ART_NR", "T-1"}},
                           {{"A_AUFTRAG", orderNumber(9)}, {"A_POSITION", 1}, {"A_ART_NR", "X-9"}},
                           {{"A_AUFTRAG", orderNumber(6)}, {"A_POSITION", 2}, {"A_ART_NR", "B-2"}},
                           {{"A_AUFTRAG", orderNumber(6)}, {"A_POSITION", 3}, {"A_ART_NR", "B-3"}}});
    }
    QStringList exchangeFiles() const
    {
        // A directory iterator gives no fixed order; the names are sorted so that tests can
        // compare the whole list.
        QStringList files;
        for (const auto& entry : fs::directory_iterator(exchange))
            files << QString::fromStdString(entry.path().filename().string());
        files.sort();
        return files;
    }
    void dataFile(const char* name, const char* content = "x") const
    {
        // The stream is a temporary and closes at the end of the statement, so the content is on
        // disk when the helper returns.
        std::ofstream(folder.data().file(name)) << content;
    }
    static void save(QWidget& widget, const QString& name)
    {
        // Fails when a text of the window does not fit its control, and lists the clipped texts.
        // It runs before the picture is taken, so every screenshot also checks the layout at the
        // scaling of that run.
        EXPECT_EQ(platform::gui::clippedTexts(widget).join(QStringLiteral(" | ")).toStdString(), "") << name.toStdString();
        // getenv gives a null pointer when the variable is not set; the name then gets no suffix.
        const char* suffix = std::getenv("TELV_SCREENSHOT_SUFFIX");
        const QString file = name + QString::fromLatin1(suffix ? suffix : "") + QStringLiteral(".png");
        EXPECT_TRUE(widget.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    }

    fs::path exchange;
};

// The sentence that opens the box at the end of an import. Tests append the further sentences of
// an incomplete run to it: imported(2, 5) alone means that everything was taken over.
QString imported(int orders, int positions)
{
    return QStringLiteral("Vom Notebook übernommen: %1 Aufträge mit %2 Positionen.").arg(orders).arg(positions);
}

} // namespace

// Runs the import the way a user does, from the menu command through the dialog, and then compares
// the new orders field by field with what notebookOrders wrote.
TEST_F(Exchange, TheNotebooksOrdersBecomeNewOrdersAndTheExchangeFilesGo)
{
    notebookOrders();
    struct Registered {
        // The constructor of this local object registers the exchange commands before the shell is
        // made, so that runCommand below knows NBIMPORT.
        Registered() { registerExchange(WindowCommands::standard()); }
    } registered;
    WINSHELL shell;
    // The handler plays the user in the dialog that runCommand opens, so it has to be in place
    // before the command runs. Within it the closing box is likewise announced before the button
    // is pressed.
    messages.expectDialog<DLGIMPORT>(QStringLiteral("dlgImport_VO"), [this](DLGIMPORT& dialog) {
        // The setting holds the folder without a slash at the end; the dialog shows it with one.
        EXPECT_EQ(dialog.control<platform::gui::FieldEdit>(QStringLiteral("SLEVORG"))->text().toStdString(),
                  exchange.string() + "/");
        save(dialog, QStringLiteral("exchange_import"));
        messages.expectBox(QStringLiteral("INFO!"), imported(2, 5));
        dialog.PSHIMPORT();
        // The progress label keeps the number of the last order taken over, which is the new
        // number 43 and not the notebook's 6.
        EXPECT_EQ(dialog.control<QLabel>(QStringLiteral("TXTANZEIG"))->text(), orderNumber(43));
    });
    ASSERT_TRUE(shell.runCommand(QStringLiteral("NBIMPORT")));
    messages.verify();

    // Counting goes on from 41: the notebook's order 5 becomes 42 and its order 6 becomes 43.
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    EXPECT_EQ(setting("S_N5").toNumber(), 43);
    // Positions keep their own numbers under the new order number, the gap between 1 and 4
    // included.
    EXPECT_EQ(positionNumbers(orderNumber(42)), (std::vector<int>{1, 4}));
    EXPECT_EQ(positionNumbers(orderNumber(43)), (std::vector<int>{1, 2, 3}));
    // Status, customer, address, dates and totals come along; "rückwirkend" never, the currency is ours.
    EXPECT_EQ(orderField(orderNumber(42), "A_STATUS").toText().trimmed(), "ANGEBOT");
    EXPECT_EQ(orderField(orderNumber(42), "A_KUN_NR").toText(), "00007");
    EXPECT_EQ(orderField(orderNumber(42), "A_KUNNAME").toText().trimmed(), "Lindner");
    EXPECT_EQ(orderField(orderNumber(42), "A_BRU_ANGE").toNumber(), 119.0);
    EXPECT_EQ(orderField(orderNumber(42), "A_RURI_VON").toDate(), platform::runtime::Date::fromYmd(2026, 6, 1));
    EXPECT_FALSE(orderField(orderNumber(42), "A_LEER2").toLogic());
    EXPECT_EQ(orderField(orderNumber(42), "A_LEER10").toText().trimmed(), "EUR");
    const auto positions = positionsOf(orderNumber(42), {QStringLiteral("A_ART_NR"), QStringLiteral("A_LANGTEXT"),
                                                         QStringLiteral("A_BILDER"), QStringLiteral("A_ANZAHL")});
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].value(QStringLiteral("A_LANGTEXT")), "Zelt mit Boden");
    // The notebook wrote zelt.png here; the picture name is not taken over.
    EXPECT_EQ(positions[0].value(QStringLiteral("A_BILDER")), "");
    EXPECT_EQ(positions[0].value(QStringLiteral("A_ANZAHL")), "2.00");
    // The position of order 9 has no header and must not turn up under its old number either.
    EXPECT_TRUE(positionsOf(orderNumber(9), {QStringLiteral("A_ART_NR")}).empty());
    // After a complete import the folder is empty, so the file that belongs to the positions table
    // went with the two tables.
    EXPECT_TRUE(exchangeFiles().isEmpty()) << exchangeFiles().join(QLatin1Char(' ')).toStdString();
}

TEST_F(Exchange, ExchangeFilesInAnotherLetterCaseAreFoundAndErased)
{
    // Both names differ in letter case from those the import asks for, which matters on file
    // systems that tell the cases apart. The import has to erase the files under the names they
    // really have.
    notebookOrders("ex_1ang.dbf", "Ex_2Ang.DBF");
    DLGIMPORT dialog(nullptr);
    messages.expectBox(QStringLiteral("INFO!"), imported(2, 5));
    dialog.PSHIMPORT();
    EXPECT_EQ(orderNumbers().size(), 2);
    EXPECT_EQ(positionsOf(orderNumber(42), {QStringLiteral("A_LANGTEXT")}).at(0).value(QStringLiteral("A_LANGTEXT")),
              "Zelt mit Boden");
    EXPECT_TRUE(exchangeFiles().isEmpty()) << exchangeFiles().join(QLatin1Char(' ')).toStdString();
}

// Four runs one after the other in the same folder, each with a set the import has to turn down.
// Every stage prepares its own files, and the check of S_N5 at the very end covers all four: it is
// still 41, so none of them used up an order number.
TEST_F(Exchange, NothingIsTakenOverOrErasedWithoutBothTablesOrWithAFieldMissing)
{
    // Without the positions: a box, and the headers stay for a later run.
    makeExchangeTable(dbMiet_Auf_VO::schema(), "EX_1ANG.DBF", {{{"A_AUFTRAG", orderNumber(5)}}});
    {
        // The block ends the dialog before the next stage replaces the files in the folder.
        DLGIMPORT dialog(nullptr);
        messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Die Austauschdatei EX_2ANG.dbf fehlt.\r\nEs wurde nichts übernommen."));
        dialog.PSHIMPORT();
    }
    EXPECT_EQ(exchangeFiles(), QStringList({"EX_1ANG.DBF"}));

    // Headers lacking a field the order keeps.
    fs::remove(exchange / "EX_1ANG.DBF");
    // The records of notebookOrders never fill A_GUTSCHR, so the field can be left out of the
    // table without disturbing the helper.
    notebookOrders("EX_1ANG.DBF", "EX_2ANG.dbf", "A_GUTSCHR");
    {
        DLGIMPORT dialog(nullptr);
        messages.expectBox(QStringLiteral("ACHTUNG!"),
                           QStringLiteral("Der Austauschdatei EX_1ANG.DBF fehlt das Feld A_GUTSCHR.\r\nEs wurde nichts übernommen."));
        dialog.PSHIMPORT();
    }
    EXPECT_TRUE(orderNumbers().isEmpty());
    // Three files, since the positions table brings a companion file along. The header table has
    // none, as the stage before shows, where it was alone in the folder.
    EXPECT_EQ(exchangeFiles().size(), 3);

    // Positions whose quantity is text.
    fs::remove_all(exchange);
    fs::create_directories(exchange);
    notebookOrders();
    // Starts from the real layout and changes just the one field, so that its type is the only
    // thing the import can object to.
    db::TableSchema odd = dbAuft_Art_VO::schema();
    for (db::FieldSpec& field : odd.fields)
        if (field.name == "A_ANZAHL")
            field = {"A_ANZAHL", 'C', 8};
    // Removes the good positions table together with its companion file, whatever the letter case
    // of their names, to make room for the odd one.
    for (const auto& entry : fs::directory_iterator(exchange))
        if (QString::fromStdString(entry.path().filename().string()).startsWith(QLatin1String("EX_2"), Qt::CaseInsensitive))
            fs::remove(entry.path());
    makeExchangeTable(odd, "EX_2ANG.dbf", {{{"A_AUFTRAG", orderNumber(5)}, {"A_ANZAHL", "zwei"}}});
    {
        DLGIMPORT dialog(nullptr);
        messages.expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Das Feld A_ANZAHL der Austauschdatei EX_2ANG.dbf hat "
                                                                      "nicht den Typ N.\r\nEs wurde nichts übernommen."));
        dialog.PSHIMPORT();
    }
    EXPECT_TRUE(orderNumbers().isEmpty());

    // An empty folder holds nothing to import: no box.
    fs::remove_all(exchange);
    // remove_all took the folder itself away too. It is made again, so that this run meets an
    // empty folder and not a missing one.
    fs::create_directories(exchange);
    DLGIMPORT dialog(nullptr);
    dialog.PSHIMPORT();
    EXPECT_EQ(setting("S_N5").toNumber(), 41);
}

// An order that gets no number is left for a later run, and the exchange files must then stay as
// they are.
TEST_F(Exchange, OrdersWithoutNumberAreSkippedAndTheExchangeFilesStay)
{
    notebookOrders();
    // Another station holds the settings record: no order gets a number.
    dbSYSdbf other;
    ASSERT_TRUE(other.GoTop());
    // The lock belongs to a second table object, which stands for the other station. The import
    // needs the same record to draw a number.
    ASSERT_TRUE(other.RLOCK());
    const QString locked = QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?");
    DLGIMPORT dialog(nullptr);
    // The question comes once for each of the two orders. No gives up that order only and the
    // import goes on with the next, so the closing box counts 0 orders and 0 positions.
    messages.expectBox(QStringLiteral("Achtung!"), locked, MessageAnswer::No)
        .expectBox(QStringLiteral("Achtung!"), locked, MessageAnswer::No)
        .expectBox(QStringLiteral("INFO!"), imported(0, 0) + QStringLiteral("\r\nNicht alles konnte übernommen werden; "
                                                                           "die Austauschdateien bleiben erhalten."));
    dialog.PSHIMPORT();
    // Closing frees the settings record; without it the second run would meet the same lock.
    other.Close();
    EXPECT_TRUE(orderNumbers().isEmpty());
    EXPECT_EQ(exchangeFiles().size(), 3);

    // The next run takes everything over.
    DLGIMPORT again(nullptr);
    messages.expectBox(QStringLiteral("INFO!"), imported(2, 5));
    again.PSHIMPORT();
    // The numbers start at 42, so the two refused attempts did not use any up.
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    EXPECT_TRUE(exchangeFiles().isEmpty());
}

TEST_F(Exchange, AHeaderCountingMoreRecordsThanTheFileHoldsKeepsTheExchangeFiles)
{
    notebookOrders();
    // The header of the orders counts a third order that the file does not hold.
    {
        // Opened for reading and writing, because opening for output alone would empty the file.
        // The stream closes at the end of the block, before the import reads the table.
        std::fstream headers(exchange / "EX_1ANG.DBF", std::ios::binary | std::ios::in | std::ios::out);
        // In a DBF file the number of records begins at byte 4, lowest byte first. The table holds
        // two orders, so writing 3 over that byte makes the header claim one too many.
        headers.seekp(4);
        headers.put(3);
    }
    DLGIMPORT dialog(nullptr);
    // The two readable orders are taken over all the same. The box adds the damage and the fact
    // that the files stay, since a record may have been lost.
    messages.expectBox(QStringLiteral("INFO!"),
                       imported(2, 5)
                           + QStringLiteral("\r\nDie Austauschdatei EX_1ANG.DBF ist beschädigt: ihr Kopf zählt andere "
                                            "Datensätze, als sie enthält; gelesen wurden 2.\r\nNicht alles konnte "
                                            "übernommen werden; die Austauschdateien bleiben erhalten."));
    dialog.PSHIMPORT();
    messages.verify();
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    EXPECT_EQ(exchangeFiles().size(), 3);

    // What was read is marked as taken over: a second run brings no order twice.
    DLGIMPORT again(nullptr);
    // The box is compared by its beginning only; the rest of the damage message is not fixed for a
    // second run.
    messages.expectBoxBeginning(QStringLiteral("INFO!"), imported(0, 0) + QStringLiteral("\r\nDie Austauschdatei EX_1ANG.DBF"));
    again.PSHIMPORT();
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    EXPECT_EQ(exchangeFiles().size(), 3);
}

// Calls the import without a dialog, so that the test itself can hand out the order numbers and
// stop the run halfway.
TEST_F(Exchange, APartlyImportedSetIsNotImportedTwice)
{
    notebookOrders();
    // The 0 stands for a number that could not be drawn: the first order gets 42, the second is
    // skipped.
    std::vector<double> numbers{42, 0};
    // Hands out the numbers from the front of the list, one a call. The list is captured by
    // reference, so it can be refilled for the second run. It must hold an entry for each call,
    // since front() on an empty vector is undefined.
    const auto next = [&numbers] {
        const double number = numbers.front();
        numbers.erase(numbers.begin());
        return OrderImport::Number{number, QStringLiteral("EUR")};
    };
    QStringList shown;
    const auto progress = [&shown](const QString& auftrag) { shown << auftrag; };
    messages.expectBoxBeginning(QStringLiteral("INFO!"), imported(1, 2) + QStringLiteral("\r\nNicht alles"));
    const OrderImport::Outcome first = OrderImport::run(QString::fromStdString(exchange.string()), next, progress);
    EXPECT_FALSE(first.complete);
    // Progress reports the new number, and only for an order that was really taken over.
    EXPECT_EQ(shown, QStringList({orderNumber(42)}));
    EXPECT_EQ(exchangeFiles().size(), 3);

    // One number is enough here: the order that became 42 is marked as taken over and asks for
    // none.
    numbers = {43};
    // Only the rest is counted: the notebook's order 6 with its three positions.
    messages.expectBox(QStringLiteral("INFO!"), imported(1, 3));
    const OrderImport::Outcome second = OrderImport::run(QString::fromStdString(exchange.string()), next, progress);
    EXPECT_TRUE(second.complete);
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    // Still two positions; a second pass over the first order would have doubled them.
    EXPECT_EQ(positionNumbers(orderNumber(42)), (std::vector<int>{1, 4}));
    EXPECT_EQ(positionNumbers(orderNumber(43)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(exchangeFiles().isEmpty());
}

// A station that is taking the notebook's orders over holds their exchange table: another one
// starting the import meanwhile takes nothing over twice and says why.
TEST_F(Exchange, TwoStationsNeverTakeTheSameOrdersOver)
{
    notebookOrders();
    platform::dataserver::DataServer other;
    ASSERT_TRUE(other.open(QString::fromStdString((exchange / "EX_1ANG.DBF").string()), {true, false}).ok());
    // The lock covers the whole header table, so the import is refused before it reads a single
    // order.
    ASSERT_TRUE(other.flock().ok());
    DLGIMPORT dialog(nullptr);
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Die Aufträge vom Notebook werden gerade an einer anderen "
                                                               "Station übernommen.\r\nEs wurde nichts übernommen."));
    dialog.PSHIMPORT();
    messages.verify();
    EXPECT_TRUE(orderNumbers().isEmpty());
    EXPECT_EQ(exchangeFiles().size(), 3);

    // Closing the table gives up the lock, and the second run finds the set untouched.
    ASSERT_TRUE(other.close().ok());
    DLGIMPORT again(nullptr);
    messages.expectBox(QStringLiteral("INFO!"), imported(2, 5));
    again.PSHIMPORT();
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    EXPECT_TRUE(exchangeFiles().isEmpty());
}

TEST_F(Exchange, AllMarkedExportsEveryGroupWithTheArticleMemo)
{
    // The data folder gets one logo. The export looks for two more, which gives the two boxes
    // expected below.
    dataFile("A_F_LOGO.BMP", "BM-footer");
    addCustomers({{QStringLiteral("00001"), QStringLiteral("Huber")}, {QStringLiteral("00002"), QStringLiteral("Maier")}});
    DLGEXPORT dialog(nullptr);
    for (const char* box : {"CHKKUNDEN", "CHKARTIKEL", "CHKMWST", "CHKA_K_LOGO"})
        EXPECT_FALSE(dialog.control<QCheckBox>(QString::fromLatin1(box))->isChecked()) << box;
    save(dialog, QStringLiteral("exchange_export"));
    dialog.PSHALLE();
    // Clearing boxes after "Alle markieren:" changes nothing.
    dialog.control<QCheckBox>(QStringLiteral("CHKMWST"))->setChecked(false);
    // The two logos the data folder lacks.
    messages.expectBox(QStringLiteral("ACHTUNG!"), kNotCopied).expectBox(QStringLiteral("ACHTUNG!"), kNotCopied);
    dialog.PSHKOPIERE();
    messages.verify();
    const QStringList files = exchangeFiles();
    // The names are compared without regard to letter case, because the copies need not be spelled
    // as in this list. MWST.dbf must be among them although its box was cleared after everything
    // had been marked.
    for (const char* expected : {"A_F_LOGO.BMP", "Miet_Art.dbf", "Miet_Art.cdx", "Miet_Art.fpt", "Kunden.dbf",
                                 "Kunden.cdx", "Einheit.dbf", "Anrede.dbf", "MWST.dbf"}) {
        bool found = false;
        for (const QString& file : files)
            found = found || file.compare(QString::fromLatin1(expected), Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(found) << expected << " in " << files.join(QLatin1Char(' ')).toStdString();
    }
    // The copies are tables the notebook can open, with the records of the office.
    platform::dataserver::DataServer copy;
    ASSERT_TRUE(copy.open(QString::fromStdString(platform::os::findIgnoringCase((exchange / "KUNDEN.DBF").string())),
                          {true, true})
                    .ok());
    platform::dataserver::DataServer office;
    ASSERT_TRUE(office.open(db::dataFile(QStringLiteral("KUNDEN.DBF")), {true, true}).ok());
    // Equal record counts show that the copy is a whole table and not just a file that can be
    // opened.
    EXPECT_EQ(copy.recCount().value(), office.recCount().value());
}

// Each case ticks at most one box, presses the copy button and expects exactly the boxes listed,
// in that order. In none of them may a file arrive in the exchange folder.
TEST_F(Exchange, TheExportRefusesWhatWouldHarmAndSaysWhatFailed)
{
    struct Case {
        const char* name;
        QString folder;     // the folder field's text
        const char* box;    // the one box ticked
        std::vector<std::pair<const char*, QString>> boxes;
    };
    const QString missing = QStringLiteral("Es Fehlen Dateien");
    const QString inUse = QStringLiteral("Import kann noch nicht durchgeführrt werden!\r\nEs greifen Anwender auf die Kundendatei zu.");
    const QString data = QString::fromStdString(folder.data().path().string());
    // With a missing folder the message comes twice, once for the units table and once for its
    // index. The last three cases tick only the units, yet a customer table in use or a missing
    // customer index stops the export as well.
    const Case cases[] = {
        {"empty folder", QStringLiteral("  "), "CHKEINHEIT",
         {{"INFO!", QStringLiteral("Pfade müssen bei der Grundeinstellung Export/Import angeben sein.")}}},
        {"the data folder", data, "CHKEINHEIT",
         {{"INFO!", QStringLiteral("Der Austauschordner darf nicht der Datenordner sein.")}}},
        {"folder not there", data + QStringLiteral("/fehlt"), "CHKEINHEIT", {{"ACHTUNG!", kNotCopied}, {"ACHTUNG!", kNotCopied}}},
        {"no box ticked", QString::fromStdString(exchange.string()), nullptr, {}},
        {"customers open elsewhere", QString::fromStdString(exchange.string()), "CHKEINHEIT",
         {{"INFO!", inUse}, {"ACHTUNG!", missing}}},
        {"units open elsewhere", QString::fromStdString(exchange.string()), "CHKEINHEIT", {{"INFO!", inUse}, {"ACHTUNG!", missing}}},
        {"customer index missing", QString::fromStdString(exchange.string()), "CHKEINHEIT", {{"ACHTUNG!", missing}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<platform::dataserver::DataServer> open;
        const QString name = QString::fromLatin1(c.name);
        // The name of the case decides what is prepared, not just what a failure prints. Renaming
        // a case without changing these comparisons would drop its preparation. The table is held
        // by `open` until the end of this pass, so the next case finds it free.
        if (name.endsWith(QLatin1String("open elsewhere"))) {
            open = std::make_unique<platform::dataserver::DataServer>();
            const char* table = name.startsWith(QLatin1String("customers")) ? "KUNDEN.DBF" : "EINHEIT.DBF";
            ASSERT_TRUE(open->open(db::dataFile(QString::fromLatin1(table)), {true, false}).ok());
        }
        // The index is not put back afterwards, so this case has to stay the last one in the list.
        if (name == QLatin1String("customer index missing"))
            fs::rename(db::dataFile(QStringLiteral("KUNDEN.CDX")).toStdString(), folder.data().file("kunden.sik"));
        DLGEXPORT dialog(nullptr);
        dialog.control<platform::gui::FieldEdit>(QStringLiteral("SLEVORG"))->setText(c.folder);
        if (c.box)
            dialog.control<QCheckBox>(QString::fromLatin1(c.box))->setChecked(true);
        for (const auto& [title, text] : c.boxes)
            messages.expectBox(QString::fromLatin1(title), text);
        dialog.PSHKOPIERE();
        messages.verify();
        EXPECT_TRUE(exchangeFiles().isEmpty()) << exchangeFiles().join(QLatin1Char(' ')).toStdString();
    }
}

// A copy is first written under a hidden name and takes the place of the old file only when it is
// complete. A failure on the way must leave the old file readable.
TEST_F(Exchange, AFailedCopyKeepsTheOldOne)
{
    std::ofstream(exchange / "EINHEIT.DBF") << "alt";
    // Something in the way of the hidden name the copy is written under.
    fs::create_directories(exchange / ".EINHEIT.DBF.kopie~" / "belegt");
    DLGEXPORT dialog(nullptr);
    dialog.control<QCheckBox>(QStringLiteral("CHKEINHEIT"))->setChecked(true);
    // One box only: the table fails, while its index is copied as usual, as the last check shows.
    messages.expectBox(QStringLiteral("ACHTUNG!"), kNotCopied);
    dialog.PSHKOPIERE();
    messages.verify();
    std::ifstream old(exchange / "EINHEIT.DBF");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "alt");
    EXPECT_TRUE(exchangeFiles().contains(QStringLiteral("Einheit.cdx"), Qt::CaseInsensitive));
}
