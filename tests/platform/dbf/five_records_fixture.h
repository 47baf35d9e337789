// A table of five records (N1 .. N5) with the tags NAME, NR (unique) and POS (with a FOR
// condition), for cases that open it as several stations and put it back as it was between cases.
#pragma once

#include "cdx_test_table.h"

#include "platform/dbf/table_check.h"

#include <fstream>
#include <memory>
#include <string>

namespace cdxtest {

class FiveRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        IndexedTable t(folder);
        t.appendNumbered(5);
        t.tag("NAME", "UPPER(NAME)");
        t.tag("NR", "NR", false, true);            // unique
        t.tag("POS", "NR", false, false, "NR > 2");  // FOR
        dbf = t.dbfPath;
        t.table.reset();
        startTable = readAll(dbf);
        startIndex = readAll(t.cdxPath);
    }
    // Back to the five records of the start, for the next case.
    void restart()
    {
        std::ofstream(dbf, std::ios::binary | std::ios::trunc) << startTable;
        std::ofstream(folder.file("KUNDEN.cdx"), std::ios::binary | std::ios::trunc) << startIndex;
    }
    std::unique_ptr<Table> open(OpenOptions options = {})
    {
        auto t = Table::open(dbf, options);
        EXPECT_TRUE(t.ok()) << describe(t);
        return t.ok() ? std::move(*t) : nullptr;
    }
    void expectSound()
    {
        Status checked = TableCheck::run(dbf);
        EXPECT_TRUE(checked.ok()) << describe(checked);
    }

    telv::test::TempDataFolder folder;
    std::string dbf, startTable, startIndex;
};

} // namespace cdxtest
