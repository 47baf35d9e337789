// Damaged tables: a clear error or the tolerant reading, never a crash, never a write that makes
// the damage worse.
#include "platform/dbf/table.h"
#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;
using namespace platform::dbf;

namespace {

// Each test damages bytes of a table on disk and then checks what opening, reading, writing,
// checking and maintenance answer. The fixture builds three records with memos and works out the
// header and record lengths, from which the tests derive the file offsets they overwrite. Damage
// goes straight into the files through plain streams, and the table is then opened, or is already
// open where the test is about an object that keeps running. Most cases expect
// ErrorCode::Corruption. Others expect the undamaged records and memos to stay readable, or the
// file size to stay unchanged after a refused write.
class TableDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("T.DBF").string();
        ASSERT_TRUE(Table::create(path, {{"NAME", 'C', 10, 0}, {"NR", 'N', 5, 0}, {"DATUM", 'D', 8, 0},
                                         {"NOTIZ", 'M', 10, 0}})
                        .ok());
        auto t = Table::open(path, OpenOptions{.exclusive = true}).value();
        // DATUM is left unset, so a later date error can only come from bytes a test writes there.
        for (int i = 1; i <= 3; ++i) {
            ASSERT_TRUE(t->append().ok());
            ASSERT_TRUE(t->putText("NAME", "R" + std::to_string(i)).ok());
            ASSERT_TRUE(t->putNumber("NR", i).ok());
            ASSERT_TRUE(t->putMemo("NOTIZ", "memo " + std::to_string(i)).ok());
        }
        ASSERT_TRUE(t->close().ok());
        // 32 bytes of file header, 32 for each of the four fields and one terminator byte give
        // 161.
        headerLength = 32 + 4 * 32 + 1;
        // The leading 1 is the deletion flag, so NAME starts at offset 1, NR at 11, DATUM at 16
        // and NOTIZ at 24, in a record of 34 bytes.
        recordLength = 1 + 10 + 5 + 8 + 10;
    }
    // Opening with both in and out keeps the existing content; out alone would truncate the table.
    // The stream closes on return, so the bytes are in the file before the next open.
    void poke(std::uint64_t offset, const std::string& bytes)
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Record numbers start at 1; 0 would wrap around. For record 2 and offset 11 the result is 161
    // + 34 + 11 = 206.
    std::uint64_t fieldOffset(std::uint32_t recno, std::uint32_t fieldOffsetInRecord) const
    {
        return headerLength + std::uint64_t(recno - 1) * recordLength + fieldOffsetInRecord;
    }

    telv::test::TempDataFolder folder;
    std::string path;
    std::uint64_t headerLength = 0;
    std::uint64_t recordLength = 0;
};

} // namespace

// The header's count and the records in the file: one unfinished append after the counted records
// is what a crash leaves and is passed over; anything else is damage that reading tolerates (whole
// counted records only) and that appending, packing, re-indexing and the check refuse.
TEST_F(TableDamageTest, CountThatDisagreesWithTheFileBeyondOneUnfinishedAppendIsCorruption)
{
    struct Case {
        const char* what;
        std::uint32_t stated;
        // With 34-byte records, 3 * r + 1 is 103 bytes: three records and the end-of-file byte. 2
        // * r + 7 is 75 bytes, which holds only two whole records.
        std::uint64_t dataBytes;  // after the header
        std::uint32_t read;       // records reading sees
        bool sound;
    };
    const std::uint64_t r = recordLength;
    const Case cases[] = {
        {"count and records agree", 3, 3 * r + 1, 3, true},
        {"one more record: an append that did not finish", 3, 4 * r + 1, 3, true},
        {"part of one more record", 3, 3 * r + 7, 3, true},
        {"no end-of-file byte", 3, 3 * r, 3, true},
        {"two more records", 3, 5 * r + 1, 3, false},
        {"the header counts fewer (1 stated, 3 present)", 1, 3 * r + 1, 1, false},
        {"the header counts more (10 stated, 3 present)", 10, 3 * r + 1, 3, false},
        {"the file ends inside a counted record", 3, 2 * r + 7, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Creation refuses to replace a real table, so the previous round's files have to go
        // first.
        std::filesystem::remove(path);
        std::filesystem::remove(folder.file("T.FPT"));
        std::filesystem::remove(folder.file("T.cdx"));
        ASSERT_TRUE(TableMaintenance::create(path, {{"NAME", 'C', 10, 0}, {"NR", 'N', 5, 0}, {"DATUM", 'D', 8, 0},
                                                    {"NOTIZ", 'M', 10, 0}},
                                             CreateOptions{.structuralIndex = true}, {{"NR", "NR", "", false, false}})
                        .ok());
        {
            auto t = Table::open(path).value();
            for (int i = 1; i <= 3; ++i) {
                ASSERT_TRUE(t->append().ok());
                ASSERT_TRUE(t->putNumber("NR", i).ok());
                ASSERT_TRUE(t->putMemo("NOTIZ", "memo " + std::to_string(i)).ok());
                ASSERT_TRUE(t->unlockAll().ok());
            }
        }
        // Bytes past the three records are zeros: none of them has a key.
        std::filesystem::resize_file(path, headerLength + c.dataBytes);
        // The count is four bytes at offset 4, low byte first. The stated counts all fit in the
        // first byte.
        poke(4, std::string{char(c.stated), 0, 0, 0});
        auto t = Table::open(path);
        ASSERT_TRUE(t.ok()) << describe(t.error());
        EXPECT_EQ(*(*t)->recordCount(), c.read);
        // The ASSERT inside leaves only this lambda, so the remaining operations of the case still
        // run.
        const auto expect = [&](const Status& s, const char* operation) {
            if (c.sound) {
                EXPECT_TRUE(s.ok()) << operation << ": " << describe(s.error());
            } else {
                ASSERT_FALSE(s.ok()) << operation;
                EXPECT_EQ(s.error().code, ErrorCode::Corruption) << operation;
            }
        };
        expect(TableCheck::run(path), "check");
        const auto size = std::filesystem::file_size(path);
        // A sound case skips the append here because it would change the file; it gets its append
        // at the end, through the exclusive object.
        if (!c.sound) {
            expect((*t)->append(), "append");
            EXPECT_EQ(std::filesystem::file_size(path), size);
        }
        // This empties the pointer held in the result and so closes the shared table, which would
        // otherwise stand in the way of the exclusive open.
        t->reset();
        auto exclusive = Table::open(path, OpenOptions{.exclusive = true}).value();
        if (!c.sound) {
            expect(TableMaintenance::reindex(*exclusive), "reindex");
            expect(TableMaintenance::pack(*exclusive), "pack");
            // Refused maintenance must also leave the file at its damaged length, with nothing cut
            // off or added.
            EXPECT_EQ(std::filesystem::file_size(path), size);
        } else {
            expect(exclusive->append(), "append");
        }
    }
}

// A shared table object that found its count sound once: another station's append is taken as
// it comes, and a count another program writes that disagrees with the file is still refused.
TEST_F(TableDamageTest, CountWrittenElsewhereAfterASoundOneIsCheckedAgain)
{
    struct Case {
        const char* what;
        std::uint32_t stated;
        std::uint32_t read;  // records the open object sees
        bool sound;
    };
    const Case cases[] = {
        {"another station appended", 4, 4, true},
        {"the header counts more than the file holds", 9, 4, false},
        {"the header counts fewer than the file holds", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole table file is kept in memory and written back at the end of the round, so each
        // case starts from three records.
        const std::string start = [&] {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        auto t = Table::open(path).value();
        // Asking for the count here makes the object accept 3 as sound before the file changes
        // behind it.
        ASSERT_EQ(*t->recordCount(), 3u);
        ASSERT_TRUE(t->goBottom().ok());
        {
            auto other = Table::open(path).value();
            ASSERT_TRUE(other->append().ok());
            ASSERT_TRUE(other->close().ok());
        }
        // The file now holds four records. Stating 4 repeats what the other station wrote; stating
        // 9 leaves four readable and stating 1 leaves one.
        poke(4, std::string{char(c.stated), 0, 0, 0});
        EXPECT_EQ(*t->recordCount(), c.read);
        Status appended = t->append();
        EXPECT_EQ(appended.ok(), c.sound) << (appended.ok() ? "" : appended.error().message);
        if (!c.sound) {
            EXPECT_EQ(appended.error().code, ErrorCode::Corruption);
        }
        // The object must be gone before the file is truncated and rewritten beneath it.
        t.reset();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << start;
    }
}

TEST_F(TableDamageTest, RecordLongerThanItsFieldsIsCorruption)
{
    // The record length is two bytes at offset 10. It becomes 35 while the fields and the deletion
    // flag add up to 34.
    poke(10, std::string{char(recordLength + 1), 0});
    auto t = Table::open(path);
    ASSERT_FALSE(t.ok());
    EXPECT_EQ(t.error().code, ErrorCode::Corruption);
    EXPECT_EQ(TableCheck::run(path).error().code, ErrorCode::Corruption);
}

// A memo length damaged on disk must never decide how many blocks a save may write over.
TEST_F(TableDamageTest, DamagedMemoLengthNeverLetsASaveOverwriteTheNextMemo)
{
    auto t = Table::open(path, OpenOptions{.exclusive = true}).value();
    ASSERT_TRUE(t->goTo(1).ok());
    // memoBlock takes the field's position counted from 0, so 3 is NOTIZ.
    const std::uint32_t block = *t->record().memoBlock(3);
    {
        std::fstream f(folder.file("T.FPT"), std::ios::in | std::ios::out | std::ios::binary);
        // Memo blocks are 64 bytes here, and the length follows a four-byte type, high byte first:
        // 0x2710 is 10000.
        f.seekp(std::streamoff(block) * 64 + 4);
        f.write("\x00\x00\x27\x10", 4);  // 10000 bytes
    }
    // The old memo fits in one block, while 300 bytes plus the 8-byte block header need five.
    // Going by the damaged length, the save would take the old place as large enough and run over
    // the memos of records 2 and 3.
    ASSERT_TRUE(t->putMemo("NOTIZ", std::string(300, 'x')).ok());
    ASSERT_TRUE(t->commit().ok());
    for (std::uint32_t r = 2; r <= 3; ++r) {
        ASSERT_TRUE(t->goTo(r).ok());
        EXPECT_EQ(*t->getMemo("NOTIZ"), "memo " + std::to_string(r));
    }
    ASSERT_TRUE(t->goTo(1).ok());
    EXPECT_EQ(*t->getMemo("NOTIZ"), std::string(300, 'x'));
}

// What a creation that stopped left (an empty table file, a memo or index without a table) does
// not stop the next creation.
TEST_F(TableDamageTest, LeftoversOfAStoppedCreationAreReplaced)
{
    const std::string fresh = folder.file("NEU.DBF").string();
    std::ofstream(fresh, std::ios::binary).close();
    std::ofstream(folder.file("NEU.FPT"), std::ios::binary) << "old memo";
    std::ofstream(folder.file("NEU.CDX"), std::ios::binary) << "old index";
    // An empty file does not count as a table, which is what lets the creation below go ahead.
    EXPECT_FALSE(Table::exists(fresh));
    const Status half = TableCheck::run(fresh);
    ASSERT_FALSE(half.ok());
    EXPECT_EQ(half.error().code, ErrorCode::Corruption);
    ASSERT_TRUE(Table::create(fresh, {{"NAME", 'C', 10, 0}, {"NOTIZ", 'M', 10, 0}}).ok());
    EXPECT_TRUE(Table::exists(fresh));
    // 512 bytes is a memo file with nothing but its header, so the old content was replaced and
    // not appended to.
    EXPECT_EQ(std::filesystem::file_size(folder.file("NEU.FPT")), 512u);
    // The new table has no index, so an old one left beside it would describe records that do not
    // exist.
    EXPECT_FALSE(std::filesystem::exists(folder.file("NEU.CDX")));
    EXPECT_TRUE(TableCheck::run(fresh).ok());
    // A real table is never replaced.
    EXPECT_FALSE(Table::create(fresh, {{"NAME", 'C', 10, 0}}).ok());
}

TEST_F(TableDamageTest, BrokenHeaderIsCorruption)
{
    // The two-byte values carry an explicit length because a string built from the literal alone
    // would stop at the zero byte. Offset 32 + 16 is the width byte of the first field, NAME.
    const std::vector<std::pair<std::uint64_t, std::string>> damages = {
        {32 + 4 * 32, "X"},                          // terminator gone
        {8, std::string("\x05\0", 2)},               // header length too small
        {10, std::string("\x02\0", 2)},              // record length below the fields
        {10, std::string("\x40\0", 2)},              // record length above the fields
        {32 + 16, std::string("\0", 1)},             // zero-width field
    };
    for (const auto& [offset, bytes] : damages) {
        std::filesystem::remove(path);
        std::filesystem::remove(folder.file("T.FPT"));
        // SetUp is called again to build a fresh table, so each damage is tested alone and not on
        // top of the previous one.
        SetUp();
        poke(offset, bytes);
        auto t = Table::open(path);
        ASSERT_FALSE(t.ok()) << offset;
        EXPECT_EQ(t.error().code, ErrorCode::Corruption) << offset;
    }
    // Five bytes cannot hold even the 32-byte file header.
    std::ofstream(path, std::ios::binary) << "short";
    EXPECT_EQ(Table::open(path).error().code, ErrorCode::Corruption);
}

TEST_F(TableDamageTest, GarbageInFieldsIsCorruptionOfThatFieldOnly)
{
    // Each replacement is exactly as wide as its field (5, 8 and 10 bytes), so NAME and the
    // neighbouring records stay intact.
    poke(fieldOffset(2, 11), "1x3  ");
    poke(fieldOffset(2, 16), "2024ab01");
    // The memo field holds its block number as right-aligned digits. Block 9999 would start at
    // byte 639936, far beyond this small memo file.
    poke(fieldOffset(2, 24), "      9999");
    auto t = Table::open(path).value();
    ASSERT_TRUE(t->goTo(2).ok());
    // Text comes back padded to the field's width: R2 and eight blanks.
    EXPECT_EQ(*t->getText("NAME"), "R2        ");
    EXPECT_EQ(t->getNumber("NR").error().code, ErrorCode::Corruption);
    EXPECT_EQ(t->getDate("DATUM").error().code, ErrorCode::Corruption);
    auto memo = t->getMemo("NOTIZ");
    ASSERT_FALSE(memo.ok());
    EXPECT_EQ(memo.error().code, ErrorCode::Corruption);
    EXPECT_NE(memo.error().message.find("past the end"), std::string::npos);
    ASSERT_TRUE(t->goTo(3).ok());
    EXPECT_EQ(*t->getMemo("NOTIZ"), "memo 3");
}

TEST_F(TableDamageTest, MissingMemoFileIsNotFound)
{
    // The table has a memo field, so opening it needs T.FPT. Its absence is reported differently
    // from damaged content.
    std::filesystem::remove(folder.file("T.FPT"));
    EXPECT_EQ(Table::open(path).error().code, ErrorCode::NotFound);
}
