/*
 * Times whole-folder jobs of the application, such as re-indexing, the invoice preview and the
 * dunning run, and lists them in a table that can be searched by name. Each step takes a folder
 * and returns a StepResult with success, seconds, item count, unit and note. Steps that run the
 * application's own windows first point the DBF global at the folder and install a BenchMessages,
 * which answers in place of a user. They uninstall it before it goes out of scope, since the
 * message service is handed its address.
 */
#include "bench/data_folder/folder_steps.h"

#include "db/base/dbfpruef.h"
#include "dunning/mahnabfrage.h"
#include "invoices/dlgrech_info.h"
#include "invoices/prn_ruri.h"
#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"
#include "platform/gui/field_edit.h"
#include "platform/report/kit_report.h"
#include "platform/report/painter_sink.h"
#include "platform/report/preview_window.h"
#include "platform/runtime/date.h"
#include "tools/console_message_service.h"
#include "util/global_store.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace bench {
namespace {

using platform::runtime::Date;

double seconds(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

// Answers every question Yes (as the user who asked for the step) and counts the boxes; a modal
// preview paints its first and last page, notes the memory it holds, and is closed.
class BenchMessages : public tools::ConsoleMessageService {
public:
    BenchMessages() : ConsoleMessageService(m_told) {}
    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override
    {
        ConsoleMessageService::showBox(box);
        // The base class's own answer is dropped; a box with only an Ok button gets Ok, since Yes
        // is not among its choices.
        return box.buttons == platform::gui::MessageButtons::Ok ? platform::gui::MessageAnswer::Ok
                                                                : platform::gui::MessageAnswer::Yes;
    }
    int runModal(QDialog& dialog) override
    {
        if (auto* preview = dialog.findChild<platform::report::PreviewWidget*>()) {
            pages = preview->pageCount();
            QImage image(600, 850, QImage::Format_RGB32);
            for (int page : {0, pages - 1}) {
                QPainter painter(&image);
                platform::report::PagePainter(preview->document()).paint(painter, page, 2.5);
            }
            // Read after painting and while the preview still exists, so the figure includes the
            // laid-out document.
            openMegabytes = residentMegabytes();
        }
        // Returned without running the dialog's event loop, so the measured step never waits for a
        // user.
        return QDialog::Rejected;
    }
    std::string told() const { return m_told.str(); }

    // Stays 0 when no preview came up, which the preview step reports as a failure.
    int pages = 0;
    double openMegabytes = 0;

private:
    std::ostringstream m_told;
};

void useFolder(const QString& folder)
{
    // absolutePath gives no trailing slash for an ordinary folder, so exactly one is added whether
    // or not the caller wrote one.
    SETGLOBAL("DBF", platform::runtime::Value::text(QDir(folder).absolutePath().toStdString() + "/"));
}

// The tables of the folder that have a compound index.
QStringList indexedTables(const QString& folder)
{
    QStringList tables;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files)) {
        const QString base = name.left(name.size() - 4);
        if (!dir.entryList({base + QStringLiteral(".cdx"), base + QStringLiteral(".CDX")}, QDir::Files).isEmpty())
            tables << dir.filePath(name);
    }
    return tables;
}

StepResult driverReindex(const QString& folder)
{
    StepResult result;
    QElapsedTimer clock;
    clock.start();
    const QStringList tables = indexedTables(folder);
    for (const QString& path : tables) {
        auto table = platform::dbf::Table::open(path.toStdString(), platform::dbf::OpenOptions{.exclusive = true});
        platform::Status done = table ? platform::dbf::TableMaintenance::reindex(**table) : platform::Status(table.error());
        // The first table that fails ends the step; the result then keeps its default values apart
        // from the note.
        if (!done) {
            result.note = platform::describe(done.error());
            return result;
        }
    }
    result = {true, seconds(clock), double(tables.size()), "tables", {}};
    return result;
}

StepResult tableCheck(const QString& folder, bool pack)
{
    useFolder(folder);
    BenchMessages messages;
    platform::gui::MessageService::install(&messages);
    QElapsedTimer clock;
    clock.start();
    // The work is done in the constructor, and the temporary is destroyed at the end of this
    // statement, so its cleanup counts towards the time read next.
    DBFPRUEF(QStringLiteral("ALLE"), true, pack);
    StepResult result{true, seconds(clock), double(DBFPRUEF::tableList().size()), "tables", messages.told()};
    platform::gui::MessageService::install(nullptr);
    return result;
}

StepResult reindexAll(const QString& folder)
{
    return tableCheck(folder, false);
}

StepResult reorganise(const QString& folder)
{
    return tableCheck(folder, true);
}

StepResult overview(const QString& folder)
{
    useFolder(folder);
    BenchMessages messages;
    platform::gui::MessageService::install(&messages);
    QElapsedTimer clock;
    clock.start();
    DLGRECH_INFO info(nullptr);
    // The clock is read as soon as the constructor returns; fetching the field for the note is not
    // timed.
    StepResult result{true, seconds(clock), 1, "opening", {}};
    result.note = "unpaid this year: " + info.control<platform::gui::FieldEdit>(QStringLiteral("SLEUNB"))->text().toStdString();
    platform::gui::MessageService::install(nullptr);
    return result;
}

// The list of every invoice, from ten years back to today.
Date firstDay()
{
    // Ten days more than the 3650 over which the folder generator spreads its invoices, so the
    // oldest is included with some room.
    return Date::today().addDays(-3660);
}

StepResult preview(const QString& folder)
{
    useFolder(folder);
    BenchMessages messages;
    platform::gui::MessageService::install(&messages);
    QElapsedTimer clock;
    clock.start();
    // Returns once runModal has handled the preview, which is where the page count and the open
    // memory in messages come from.
    printInvoiceList(nullptr, QStringLiteral("Ruri_li.RPT"), firstDay(), Date::today());
    StepResult result{messages.pages > 0, seconds(clock), double(messages.pages), "pages", {}};
    std::ostringstream note;
    note.precision(0);
    note << std::fixed << "open " << messages.openMegabytes << " MB, after close " << residentMegabytes() << " MB";
    result.note = note.str();
    platform::gui::MessageService::install(nullptr);
    return result;
}

StepResult pdf(const QString& folder)
{
    useFolder(folder);
    const QString data = QDir(folder).absolutePath() + QLatin1Char('/');
    platform::report::KitReport report(
        nullptr, data + QStringLiteral("Ruri_li.RPT"), data,
        {platform::report::DataSource{QStringLiteral("RECHVERW"), data + QStringLiteral("RECHVERW.DBF"),
                                      data + QStringLiteral("RECHVERW.CDX"), QStringLiteral("I06"),
                                      QStringLiteral("DBFCDX")}});
    report.SetSortOrder(QStringLiteral("RECHVERW.I_Ruri_Dat I06"));
    report.SeekExpression(QStringLiteral(" ? "));
    report.WhileExpression(QStringLiteral("(dtos(RECHVERW.I_Ruri_Dat) >=  ?  .and. dtos(RECHVERW.I_Ruri_Dat) <=  ? ) "));
    // The limits are passed as date keys in text form because the condition compares them with
    // dtos of the invoice date.
    report.SetSearchParameters({platform::runtime::Value::text(firstDay().toKey()),
                                platform::runtime::Value::text(Date::today().toKey())});
    StepResult result;
    if (!report.IsValid()) {
        result.note = report.ErrorText().toStdString();
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    auto document = report.Layout();
    if (!document) {
        result.note = document.error().message;
        return result;
    }
    // An intermediate reading: the clock runs on, so the seconds of the result cover layout and
    // writing together.
    const double laid = seconds(clock);
    // The process number keeps two runs at the same time from writing the same file.
    const QString file = QDir::temp().filePath(QStringLiteral("whole_folder_bench_%1.pdf").arg(getpid()));
    const platform::Status written = platform::report::writePdf(*document, file, QStringLiteral("Rechnungsliste"));
    // Removed before the outcome is looked at, so a failed write leaves no partial file either.
    QFile::remove(file);
    if (!written) {
        result.note = written.error().message;
        return result;
    }
    const double pages = double(document->pages.size());
    result = {true, seconds(clock), pages, "pages", {}};
    std::ostringstream note;
    note.precision(1);
    // 3000 pages in 20 s give 150 pages/s, with the layout time included in the 20 s.
    note << std::fixed << "layout " << laid << " s, " << pages / result.seconds << " pages/s";
    result.note = note.str();
    return result;
}

// The records of a table of the folder, deleted ones included.
double recordsOf(const QString& folder, const char* table)
{
    auto opened = platform::dbf::Table::openWithoutIndex(QDir(folder).filePath(QString::fromLatin1(table)).toStdString(),
                                                         platform::dbf::OpenOptions{.readOnly = true});
    auto count = opened ? (*opened)->recordCount() : platform::Result<std::uint32_t>(opened.error());
    // A table that cannot be opened or counted yields 0, the same as an empty one.
    return count ? double(*count) : 0;
}

StepResult dunningRun(const QString& folder)
{
    useFolder(folder);
    // Counted before the clock starts. The step's items are the growth of this table: 200 records
    // before and 1200 after make 1000 entries.
    const double before = recordsOf(folder, "Mahnung.dbf");
    BenchMessages messages;
    platform::gui::MessageService::install(&messages);
    QElapsedTimer clock;
    clock.start();
    // The whole run happens in the constructor, so the clock is read directly after it.
    MAHNABFRAGE run(true);
    StepResult result{true, seconds(clock), 0, "entries", {}};
    platform::gui::MessageService::install(nullptr);
    result.items = recordsOf(folder, "Mahnung.dbf") - before;
    std::ostringstream note;
    note.precision(0);
    note << std::fixed << result.items / result.seconds << " entries/s";
    result.note = note.str();
    return result;
}

} // namespace

const std::vector<FolderStep>& folderSteps()
{
    // Built once and never changed, so references and the pointers given out by findStep stay
    // valid for the rest of the program.
    static const std::vector<FolderStep> steps{
        {"driver-reindex", "Re-index by the driver (one pass per table)", driverReindex},
        {"reindex", "\"Alle Indexdateien erneuern\"", reindexAll},
        {"reorganise", "\"Reorganisieren\"", reorganise},
        {"overview", "\"I N F O !\" overview opens", overview},
        {"preview", "Preview of all invoices", preview},
        {"pdf", "PDF of all invoices", pdf},
        {"dunning", "Dunning run", dunningRun},
    };
    return steps;
}

const FolderStep* findStep(const std::string& name)
{
    for (const FolderStep& step : folderSteps())
        if (name == step.name)
            return &step;
    // An unknown name gives a null pointer, which the caller has to test for; the comparison is
    // exact, including case.
    return nullptr;
}

// Linux gives both values in memory pages, the second being the resident ones: 25600 pages of 4096
// bytes make 100 MB. If the file cannot be read the result is 0.
double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace bench
