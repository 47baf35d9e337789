/*
 * Creates a series of temporary files, checks name, size and uniqueness, and removes them at the
 * end.
 */
#include "platform/os/temp_files.h"

#include <gtest/gtest.h>

#include <set>

using platform::os::createUniqueTempFile;

TEST(TempFiles, EachCallCreatesANewEmptyFileWithThePrefix)
{
    std::set<std::filesystem::path> names;
    for (int i = 0; i < 20; ++i) {
        auto r = createUniqueTempFile("iw");
        ASSERT_TRUE(r) << r.error().message;
        EXPECT_TRUE(std::filesystem::is_regular_file(*r));
        EXPECT_EQ(std::filesystem::file_size(*r), 0u);
        // A search that may match just at position 0 tests for the beginning of the name.
        EXPECT_EQ(r->filename().string().rfind("iw", 0), 0u);
        EXPECT_EQ(r->extension(), ".TMP");
        names.insert(*r);
    }
    // The set drops duplicates, so a repeated name would give fewer than 20.
    EXPECT_EQ(names.size(), 20u);
    for (const auto& n : names)
        std::filesystem::remove(n);
}
