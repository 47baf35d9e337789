// A table with a compound index for index tests, and the independent reader `index_dump`.
#pragma once

#include "platform/dbf/cdx_checker.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/date.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace cdxtest {

using namespace platform;
using namespace platform::dbf;

// Builds a table with an attached compound index in a temporary folder and offers several views of
// its tags to compare. IndexedTable writes rows through the table, so the index follows each
// commit, and reads a tag back either by table navigation or straight from the tree. indexDump()
// has an external program read the same file, and dumpForm() brings the tree's entries into that
// program's print form, so that the two lists can be tested for equality.
inline const std::vector<FieldDef> kFields = {
    {"NAME", 'C', 20, 0}, {"BETRAG", 'N', 10, 2}, {"DATUM", 'D', 8, 0}, {"AKTIV", 'L', 1, 0}, {"NR", 'N', 8, 0}};

// The members stand in the order of kFields, so tests can write a row as a brace list. Left out, a
// number is written as 0, while AKTIV has no value.
struct Row {
    std::string name;
    double betrag = 0;
    std::string datum;  // YYYYMMDD or empty
    std::optional<bool> aktiv;
    double nr = 0;
};

inline std::string describe(const Status& s) { return s ? "" : s.error().message + " | " + s.error().context; }
template <typename T>
std::string describe(const Result<T>& r)
{
    return r ? "" : r.error().message + " | " + r.error().context;
}

// The table owns the index once it is attached; the index member is a plain pointer and is good
// only as long as the table keeps it.
class IndexedTable {
public:
    IndexedTable(const telv::test::TempDataFolder& folder, OpenOptions options = {})
    {
        dbfPath = folder.file("KUNDEN.dbf").string();
        cdxPath = folder.file("KUNDEN.cdx").string();
        CreateOptions create;
        create.structuralIndex = true;
        EXPECT_TRUE(Table::create(dbfPath, kFields, create).ok());
        auto t = Table::open(dbfPath, options);
        EXPECT_TRUE(t.ok()) << describe(t);
        table = std::move(t.value());
        // The index takes its sharing and its lock timeout from the table's options, so both files
        // are used in the same way.
        auto idx = CdxIndex::create(table->env(), cdxPath, table->records(),
                                    CdxFileOptions{false, !options.exclusive, options.indexLockTimeoutMs});
        EXPECT_TRUE(idx.ok()) << describe(idx);
        // The pointer has to be taken before the next line moves the ownership out of idx.
        index = idx->get();
        table->attachIndex(std::move(idx.value()));
    }

    void append(const Row& row)
    {
        // ASSERT_TRUE returns only from this helper: a failed append skips put(), but the calling
        // test runs on with the failure recorded.
        ASSERT_TRUE(table->append().ok());
        put(row);
    }
    // Records N1..Ncount, their number in BETRAG and NR, every second one active.
    void appendNumbered(std::uint32_t count)
    {
        for (std::uint32_t i = 1; i <= count; ++i)
            append({"N" + std::to_string(i), double(i), "", i % 2 == 0, double(i)});
    }
    // Writes all five fields to the current record, so a caller changing one value must pass the
    // others as well. An existing record must be made current first, and in a shared table the
    // tests also lock it. The locks are dropped at the end, so the next change needs a new one.
    void put(const Row& row)
    {
        ASSERT_TRUE(table->putText("NAME", row.name).ok());
        ASSERT_TRUE(table->putNumber("BETRAG", row.betrag).ok());
        ASSERT_TRUE(table->putDate("DATUM", row.datum).ok());
        ASSERT_TRUE(table->putLogical("AKTIV", row.aktiv).ok());
        ASSERT_TRUE(table->putNumber("NR", row.nr).ok());
        Status s = table->commit();
        ASSERT_TRUE(s.ok()) << describe(s);
        ASSERT_TRUE(table->unlockAll().ok());
    }
    void tag(const std::string& name, const std::string& key, bool descending = false, bool unique = false,
             const std::string& forExpr = {})
    {
        // The condition comes third here, although it is the last parameter of tag().
        Status s = index->createTag({name, key, forExpr, descending, unique});
        ASSERT_TRUE(s.ok()) << describe(s);
    }
    // Record numbers in the order of a tag, as the table navigates.
    std::vector<std::uint32_t> walk(const std::string& tagName)
    {
        auto order = index->order(tagName);
        EXPECT_TRUE(order.ok()) << describe(order);
        // The order stays set after the walk, so later navigation of the table follows it too.
        table->setOrder(*order);
        std::vector<std::uint32_t> recnos;
        Status moved = table->goTop();
        for (; moved.ok() && !table->eof(); moved = table->skip())
            recnos.push_back(table->recno());
        EXPECT_TRUE(moved.ok()) << describe(moved);
        return recnos;
    }
    std::vector<std::uint32_t> walkBack(const std::string& tagName)
    {
        auto order = index->order(tagName);
        table->setOrder(*order);
        std::vector<std::uint32_t> recnos;
        Status moved = table->goBottom();
        for (; moved.ok() && !table->eof() && !table->bof(); moved = table->skip(-1)) {
            recnos.push_back(table->recno());
            // The cap turns a backward walk that never reaches an end into an overlong list
            // instead of a hang.
            if (recnos.size() > 1000000)
                break;
        }
        EXPECT_TRUE(moved.ok()) << describe(moved);
        return recnos;
    }
    // The tag's entries in tree (ascending) order.
    std::vector<std::pair<std::string, std::uint32_t>> entries(const std::string& tagName)
    {
        std::vector<std::pair<std::string, std::uint32_t>> out;
        CdxTag* tag = index->findTag(tagName);
        EXPECT_NE(tag, nullptr);
        // The tree is read here without the table's navigation around it, so the file lock is
        // taken by hand and held from the first entry to the last.
        EXPECT_TRUE(index->file().lock().ok());
        auto p = tag->tree().first();
        while (p.ok() && !p->atEnd()) {
            out.emplace_back(p->key, p->recno);
            p = tag->tree().next(*p);
        }
        EXPECT_TRUE(p.ok()) << describe(p);
        EXPECT_TRUE(index->file().unlock().ok());
        return out;
    }
    Status check() { return CdxChecker::check(*index); }

    std::string dbfPath;
    std::string cdxPath;
    std::unique_ptr<Table> table;
    CdxIndex* index = nullptr;
};

// Runs Debian's index_dump on a tag: (key text, record number) per line, in its own tree walk.
inline std::vector<std::pair<std::string, std::uint32_t>> indexDump(const std::string& cdx, const std::string& tag,
                                                                    const char* type)
{
    std::vector<std::pair<std::string, std::uint32_t>> rows;
    // The quotes keep a path with blanks in one argument, and error messages join the output that
    // is parsed below.
    const std::string command = std::string("index_dump --type ") + type + " '" + cdx + "' " + tag + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return rows;
    std::string output;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    ::pclose(pipe);
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        // The last blank is the separator, because a character key may hold blanks itself: "A B
        // 12" gives the key "A B" and record 12.
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos)
            continue;
        rows.emplace_back(line.substr(0, space), static_cast<std::uint32_t>(std::stoul(line.substr(space + 1))));
    }
    return rows;
}

// Our entries as index_dump prints them.
inline std::vector<std::pair<std::string, std::uint32_t>>
dumpForm(const std::vector<std::pair<std::string, std::uint32_t>>& entries, KeyType type)
{
    std::vector<std::pair<std::string, std::uint32_t>> rows;
    for (const auto& [key, recno] : entries) {
        if (type == KeyType::Character || type == KeyType::Logical) {
            rows.emplace_back(KeyEncoder::toText(key, type), recno);
        } else {
            char text[64];
            // Fifteen significant digits without trailing zeros: 5 prints as 5, and -499.25 as
            // -499.25.
            std::snprintf(text, sizeof text, "%.15g", KeyEncoder::numberFromKey(key));
            rows.emplace_back(text, recno);
        }
    }
    return rows;
}

inline std::string readAll(const std::string& path)
{
    // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Appends records with `field` set to `value`, each committed, until one fails or `tries` are
// done; returns the last status and counts the appends that went through.
inline Status appendUntilRefused(Table& table, const char* field, double value, int tries, std::uint32_t& done)
{
    // Each step runs only if the one before succeeded, so the first failure is what is returned.
    // Locks are released after a failure too, and that result is dropped so it cannot hide the
    // cause. With no tries the result is success.
    Status written = success();
    for (int i = 0; i < tries && written.ok(); ++i) {
        written = table.append();
        if (written.ok())
            written = table.putNumber(field, value);
        if (written.ok())
            written = table.commit();
        (void)table.unlockAll();
        // Adds to the caller's count without resetting it, so several calls can share one total.
        done += written.ok() ? 1 : 0;
    }
    return written;
}

} // namespace cdxtest
