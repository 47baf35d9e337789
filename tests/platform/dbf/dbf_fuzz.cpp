// Fuzz target over the table reader: header and field parsing, record decoding, the FPT reader and
// memo allocation in a damaged memo file. Input: LE16 length of the table bytes, the table bytes,
// then the memo file bytes.
#include "platform/dbf/dbf_header.h"
#include "platform/dbf/table.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace platform::dbf;

namespace {

char g_folder[] = "/dev/shm/telv-dbf-fuzz-XXXXXX";

// A folder of our own (in memory where possible: every run writes files), removed at exit.
std::string folder()
{
    static const bool made = [] {
        if (!mkdtemp(g_folder)) {
            std::snprintf(g_folder, sizeof g_folder, "/tmp/telv-dbf-fuzz-XXXXXX");
            if (!mkdtemp(g_folder))
                std::abort();
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(g_folder, ec);
        });
        return true;
    }();
    (void)made;
    return g_folder;
}

void writeFile(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

void readEverything(Table& t)
{
    std::size_t seen = 0;
    for (auto moved = t.goTop(); moved.ok() && !t.eof() && seen < 200; moved = t.skip(), ++seen) {
        for (std::size_t i = 0; i < t.fields().size(); ++i) {
            (void)t.getText(i);
            (void)t.getNumber(i);
            (void)t.getDate(i);
            (void)t.getLogical(i);
            (void)t.getMemo(i);
        }
    }
    (void)t.goBottom();
    (void)t.skip(-3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    std::size_t tableSize = data[0] | std::size_t(data[1]) << 8;
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    size -= 2;
    if (tableSize > size)
        tableSize = size;
    (void)DbfHeader::parse(std::string_view(bytes, tableSize), "fuzz");

    const std::string table = folder() + "/F.DBF";
    writeFile(table, bytes, tableSize);
    writeFile(folder() + "/F.FPT", bytes + tableSize, size - tableSize);
    if (auto t = Table::open(table, OpenOptions{.readOnly = true}))
        readEverything(**t);
    if (auto t = Table::open(table, OpenOptions{.exclusive = true, .lockTimeoutMs = 0})) {
        Table& w = **t;
        if (w.recordCount().ok() && *w.recordCount() < 100 && w.append().ok()) {
            for (std::size_t i = 0; i < w.fields().size(); ++i)
                if (w.fields()[i].type == 'M')
                    (void)w.putMemo(i, std::string(70, 'x'));
            (void)w.commit();
            (void)w.goTo(1);
            for (std::size_t i = 0; i < w.fields().size(); ++i)
                if (w.fields()[i].type == 'M')
                    (void)w.putMemo(i, "y");
            (void)w.commit();
        }
        readEverything(w);
    }
    return 0;
}
