// The grid over a large table: opens a grid on a customer-shaped table with a three-tag index,
// pages down 100 times, jumps to the end and back, moves the scroll bar's thumb, and seeks 100
// names with the grid following. Prints the time of each step and the memory the grid work takes
// (peak resident memory above the level before the grid opened), for comparing table sizes.
//   platform_grid_bench [RECORDS] [FOLDER]     (default 1000000 records in a temporary folder)
#include "platform/dataserver/dataserver.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"
#include "platform/gui/data_server_source.h"
#include "platform/gui/gridbrowser.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

double milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Because this never returns, callers can use a result right after testing it, without an else
// branch.
[[noreturn]] void fail(const char* what, const Error& e)
{
    std::fprintf(stderr, "%s: %s (%s)\n", what, e.message.c_str(), e.context.c_str());
    std::exit(1);
}

void check(Status s, const char* what)
{
    if (!s)
        fail(what, s.error());
}

// Name includes the colon, as in "VmRSS:". The number behind it is in kB, and stoull skips the
// blanks before it and stops at the unit: 2048 kB gives 2097152 bytes. A name that is not found
// gives 0.
std::size_t statusFigure(const char* name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(name, 0) == 0)
            return std::stoull(line.substr(std::strlen(name))) * 1024;
    return 0;
}

// makeTable() fills these fields by position, while the index expressions and the grid columns use
// their names; a change here has to be carried to both.
const std::vector<dbf::FieldDef> kFields = {
    {"K_NUMMER", 'C', 6, 0}, {"K_NACHNAME", 'C', 30, 0}, {"K_ORT", 'C', 25, 0},
    {"K_DATUM", 'D', 8, 0},  {"K_UMSATZ", 'N', 12, 2},
};

// Joins two to four pieces, so many records share a name in a large table. The 20 in the loop must
// match the number of pieces. Each call advances the shared generator, so another number of draws
// here changes all records that follow.
std::string surname(std::mt19937& random)
{
    static const char* const parts[] = {"Mai", "Mül", "Schu", "Ber", "Wag", "ner", "bau", "er", "hof", "Kle",
                                        "in", "Fi", "scher", "Zim", "mer", "Kö", "nig", "Lan", "ge", "Wolf"};
    std::string name;
    for (int i = 0, n = 2 + int(random() % 3); i < n; ++i)
        name += parts[random() % 20];
    return name;
}

// The records written in blocks straight to the file, then the three tags built by sorting.
void makeTable(const std::string& path, std::uint32_t count)
{
    // The file created here is truncated below and written anew, with a header that already
    // carries the full record count.
    check(dbf::Table::create(path, kFields, {}), "create");
    auto header = dbf::DbfHeader::forStructure(kFields, dbf::DbfHeader::kCodePage850);
    if (!header)
        fail("header", header.error());
    // The header goes out before the records and is not written again, so this count must equal
    // the number of passes of the loop below.
    header->setRecordCount(count);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << header->serialize();
    // With a fixed seed, tables of the same size get the same contents from run to run, which
    // keeps timings comparable.
    std::mt19937 random(20261217);
    dbf::RecordBuffer record(*header);
    std::string block;
    for (std::uint32_t i = 1; i <= count; ++i) {
        record.blank();
        char text[16];
        // The remainder keeps the number within the six characters of K_NUMMER: record 1000000
        // gets 000000 and record 1000001 gets 000001 again.
        std::snprintf(text, sizeof text, "%06u", i % 1000000);
        check(record.setText(0, text), "put");
        check(record.setText(1, surname(random)), "put");
        check(record.setText(2, surname(random)), "put");
        // Days stop at 28 so that the date is valid in every month; the years run from 1995 to
        // 2024.
        std::snprintf(text, sizeof text, "%04u%02u%02u", 1995 + unsigned(random() % 30), 1 + unsigned(random() % 12),
                      1 + unsigned(random() % 28));
        check(record.setDate(3, text), "put");
        check(record.setNumber(4, double(random() % 10000000) / 100.0), "put");
        block += record.bytes();
        // Writing out whenever the block passes 4 MiB bounds the memory used, whatever the record
        // count.
        if (block.size() > (1u << 22)) {
            out << block;
            block.clear();
        }
    }
    // The last, partly filled block is followed by the end-of-file byte of the DBF format. The
    // stream must be closed before the table is opened below, or buffered records could still be
    // missing from the file.
    out << block << '\x1A';
    out.close();
    auto table = dbf::Table::open(path, dbf::OpenOptions{.exclusive = true});
    if (!table)
        fail("open", table.error());
    const std::string cdx = std::filesystem::path(path).replace_extension(".cdx").string();
    // The index takes the table's base name with the extension .cdx. NAME is built on the
    // upper-cased surname, which is why main upper-cases the names it seeks.
    check(dbf::CdxIndex::replace((*table)->env(), cdx, (*table)->records(),
                                 {{"NAME", "Upper(K_NACHNAME)", "", false, false},
                                  {"DATUM", "DToS(K_DATUM)", "", false, false},
                                  {"UMSATZ", "K_UMSATZ", "", false, false}}),
          "index");
}

struct Figures {
    double most = 0;
    double total = 0;
    int count = 0;
    void add(double ms)
    {
        most = std::max(most, ms);
        total += ms;
        ++count;
    }
};

// A step run once prints just its time. Otherwise 100 runs totalling 250 ms print 2.50 ms on
// average, next to the slowest run.
void print(const char* step, const Figures& f)
{
    if (f.count == 1)
        std::printf("  %-34s %8.2f ms\n", step, f.total);
    else
        std::printf("  %-34s %8.2f ms each on average, %8.2f ms at most (%d times)\n", step, f.total / f.count, f.most,
                    f.count);
}

// Each run is timed on its own so that the slowest can be told from the average; the step receives
// its index, starting at 0. Work that Qt posts for later counts only if the step itself processes
// events.
Figures timed(int times, const std::function<void(int)>& step)
{
    Figures figures;
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        step(i);
        figures.add(milliseconds(start));
    }
    return figures;
}

// sendEvent() delivers directly and does not take ownership, so the events can live on the stack
// and the grid has received both when this returns.
void press(gui::GridBrowser& grid, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&grid, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&grid, &up);
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before that. A value set by the user is kept; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::uint32_t count = argc > 1 ? std::uint32_t(std::stoul(argv[1])) : 1000000u;
    const std::filesystem::path folder =
        argc > 2 ? std::filesystem::path(argv[2])
                 : std::filesystem::temp_directory_path() / ("grid_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("KUNDEN" + std::to_string(count) + ".dbf")).string();
    // The record count is part of the file name, so tables of several sizes can share a named
    // folder and be reused by later runs. The default folder carries the process id instead.
    if (!std::filesystem::exists(path)) {
        const auto start = Clock::now();
        makeTable(path, count);
        std::printf("table of %u records with tags NAME, DATUM, UMSATZ made in %.1f s\n", count,
                    milliseconds(start) / 1000);
    }

    // Names to seek, read before the grid opens.
    std::vector<QString> names;
    {
        // The reader lives in its own block so that it is gone before memory is measured. Taking
        // the names from random records, numbered 1 to count, means that each one exists in the
        // table; trimming and upper-casing fit them to the NAME tag.
        dataserver::DataServer reader;
        check(reader.open(QString::fromStdString(path), {}), "open");
        std::mt19937 random(7);
        for (int i = 0; i < 100; ++i) {
            check(reader.goTo(1 + std::uint32_t(random() % count)), "go to");
            names.push_back(reader.fieldGet(QStringLiteral("K_NACHNAME"))->toText().trimmed().toUpper());
        }
    }
    ::malloc_trim(0);
    // The level is taken after the freed heap has been handed back; otherwise the grid could reuse
    // memory already counted here and seem smaller than it is.
    const std::size_t before = statusFigure("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on

    std::printf("grid over %u records, tag NAME:\n", count);
    // Declaration order matters: the source refers to the server and the grid is given the source,
    // so destruction in reverse order takes down the grid first.
    dataserver::DataServer server;
    gui::DataServerSource source(server);
    gui::GridBrowser grid;
    {
        // Qt's own first-show work (fonts, style) is not the grid's.
        gui::GridBrowser warmUp;
        warmUp.show();
        QApplication::processEvents();
    }
    print("open the table, order NAME", timed(1, [&](int) {
              check(server.open(QString::fromStdString(path), {}), "open");
              check(server.setOrder(QStringLiteral("NAME")), "order");
              check(server.goTop(), "top");
          }));
    // The order of this list sets the columns: K_NACHNAME comes second, and the seek step below
    // relies on it when it reads cell column 1.
    print("open the grid on it with 5 columns", timed(1, [&](int) {
              grid.resize(800, 600);
              grid.use(&source);
              for (const char* field : {"K_NUMMER", "K_NACHNAME", "K_ORT", "K_DATUM", "K_UMSATZ"})
                  grid.openColumn(QString::fromLatin1(field));
          }));
    print("show the grid (Qt's layout and paint)", timed(1, [&](int) {
              // show() leaves painting to the event loop, so events are processed inside the step
              // to have that work timed.
              grid.show();
              QApplication::processEvents();
          }));
    std::printf("  (%d rows in view, %d rows read)\n", grid.rowCountVisible(), grid.rowCountShown());
    grid.setFocus();
    print("page down", timed(100, [&](int) { press(grid, Qt::Key_PageDown); }));
    print("Ctrl+End (the last record)", timed(1, [&](int) { press(grid, Qt::Key_End, Qt::ControlModifier); }));
    print("Ctrl+Pos1 (the first record)", timed(1, [&](int) { press(grid, Qt::Key_Home, Qt::ControlModifier); }));
    // The indexes 0, 1 and 2 give 2/6, 3/6 and 4/6 of the range: with a maximum of 600 the thumb
    // goes to 200, 300 and 400.
    print("scroll bar thumb to 1/3, 1/2, 2/3", timed(3, [&](int i) {
              QScrollBar* bar = grid.verticalScrollBar();
              bar->setSliderPosition(bar->maximum() * (i + 2) / 6);
          }));
    int followed = 0;
    // The seek goes to the server, not to the grid, and no events are processed before the current
    // cell is read. A row therefore counts only if the grid has followed during the seek itself.
    print("seek a name, the grid following", timed(100, [&](int i) {
              auto found = server.seek(dataserver::FieldValue(names[std::size_t(i)]), false);
              if (!found)
                  fail("seek", found.error());
              const QModelIndex current = grid.currentIndex();
              // The cell is read only when the current index is valid. Comparing names rather than
              // record numbers lets any record with the sought name count.
              followed += *found && current.isValid()
                          && grid.cellText(current.row(), 1).toUpper() == names[std::size_t(i)];
          }));
    std::printf("  (%d of 100 found records selected in view)\n", followed);
    // Work still pending from the seeks is done before the peak is read, so that its memory is
    // included.
    QApplication::processEvents();
    const std::size_t peak = statusFigure("VmHWM:");
    // Both figures are unsigned, so a peak below the starting level is shown as 0 instead of
    // wrapping round to a huge number.
    std::printf("memory of the grid work: peak %.1f MB above the %.1f MB before it opened\n",
                double(peak > before ? peak - before : 0) / 1e6, double(before) / 1e6);
    // Only the temporary default folder is deleted; a folder named by the user keeps its table for
    // the next run.
    if (argc <= 2)
        std::filesystem::remove_all(folder);
    return 0;
}
