/*
 * Tests the parser on a small document, the check on a small tree in a temporary folder, and then
 * both on the real architecture document and src/. The first two tests share kFakeMap, whose rows
 * and the files written for the tree belong together: a changed unit, exception or path changes
 * the expected messages. Messages are compared as one text, so their order counts as well as their
 * wording.
 */
#include "include_map.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using telv::architecture::checkIncludes;
using telv::architecture::parseIncludeMap;

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

void write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the text is written out before the
    // check reads it.
    std::ofstream(file) << text;
}

// A small tree with a platform folder, a layer, the shell, two window folders and a program.
const char* const kFakeMap = R"(# Architecture

## Include map

| Unit | Role | May include |
|---|---|---|
| `base` | platform | — |
| `db` | layer | `base` |
| `db/run` | layer | `db` |
| `shell` | shell | `db`, `orders` |
| `orders` | windows | `shell`, `db` |
| `invoices` | windows | `shell`, `orders`, `db/run` |
| `app` | program | `orders`, `invoices` |

| File | Include | Why |
|---|---|---|
| `invoices/kept.cpp` | `orders/dlgquick.h` | moves later |
| `invoices/gone.cpp` | `orders/dlgquick.h` | moved already |

## Next section

| Unit | Role | May include |
|---|---|---|
| `ignored` | platform | — |
)";

} // namespace

TEST(IncludeMap, ParsesTheUnitsAndTheExceptionsOfItsSection)
{
    std::vector<std::string> errors;
    const auto map = parseIncludeMap(kFakeMap, errors);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    // Seven, not eight: `ignored` stands under the next "## " heading.
    ASSERT_EQ(map.units.size(), 7u);
    EXPECT_EQ(map.units[0].key, "base");
    // The "—" has no backticks, so it gives no entry.
    EXPECT_TRUE(map.units[0].mayInclude.empty());
    EXPECT_EQ(map.units[5].role, "windows");
    EXPECT_EQ(map.units[5].mayInclude, (std::vector<std::string>{"shell", "orders", "db/run"}));
    ASSERT_EQ(map.exceptions.size(), 2u);
    EXPECT_EQ(map.exceptions[0].file, "invoices/kept.cpp");
    EXPECT_EQ(map.exceptions[0].include, "orders/dlgquick.h");

    // "nobody" is not a role, so the only row fails and the map has no units: one cause, two
    // messages. `errors` is reused and must still be empty here.
    const auto broken = parseIncludeMap("## Include map\n| Unit | Role | May include |\n| `x` | nobody | — |\n", errors);
    EXPECT_TRUE(broken.units.empty());
    EXPECT_EQ(joined(errors), "include map: this row does not parse: | `x` | nobody | — |\n"
                              "include map: no table of units under \"## Include map\"\n");
}

// The files are checked sorted by path, not in the order written here, so the messages come from
// db, invoices, orders and tools. The unused exception follows last: invoices/gone.cpp is not
// written at all.
TEST(IncludeMap, NamesEveryForbiddenIncludeWithItsFileAndRule)
{
    telv::test::TempDataFolder tree;
    const auto src = tree.path() / "src";
    write(src / "base/value.h", "#pragma once\n");
    write(src / "db/table.h", "#include \"base/value.h\"\n");
    write(src / "db/table.cpp", "#include \"db/table.h\"\n#include \"shell/app.h\"\n");    // upwards
    write(src / "db/run.cpp", "#include \"db/table.h\"\n");                                  // a file unit
    write(src / "shell/app.h", "#include \"orders/dlgorder.h\"\n#include <QWidget>\n");     // the shell opens windows
    // dlgorder_vo.h is found beside the including file, not from the root, and a window may
    // include those of its own folder.
    write(src / "orders/dlgorder.h", "#include \"shell/app.h\"\n#include \"dlgorder_vo.h\"\n");
    write(src / "orders/dlgorder_vo.h", "#pragma once\n");
    write(src / "orders/dlgquick.h", "#pragma once\n");
    // `orders` may include `db`, but `db/run` is a file unit and needs its own entry.
    // missing/elsewhere.h is not in the tree and gives no message.
    write(src / "orders/grid.h", "#include \"db/run.h\"\n#include \"missing/elsewhere.h\"\n");
    write(src / "invoices/kept.cpp", "#include \"orders/dlgquick.h\"\n");                     // excepted
    // grid.h has no window name and passes, dlgorder.h is a window of another folder, `db/run` is
    // listed for `invoices` and `db` is not. The blanks around '#' must not hide the include.
    write(src / "invoices/list.cpp", "#include \"orders/grid.h\"\n  #  include \"orders/dlgorder.h\"\n"
                                     "#include \"db/run.h\"\n#include \"db/table.h\"\n");
    // The program role may include windows of the units it lists. invoices/kept.h does not exist
    // here, so it is passed over.
    write(src / "app/main.cpp", "#include \"orders/dlgorder.h\"\n#include \"invoices/kept.h\"\n");
    write(src / "tools/tool.cpp", "#include \"base/value.h\"\n");                            // no unit
    // Without this header "db/run.h" would resolve to nothing, and the message expected for
    // orders/grid.h would not appear.
    write(src / "db/run.h", "#pragma once\n");

    std::vector<std::string> errors;
    const auto messages = checkIncludes(src, parseIncludeMap(kFakeMap, errors));
    EXPECT_EQ(joined(messages),
              "src/db/table.cpp includes \"shell/app.h\": `db` may not include `shell` "
              "(include map in docs/architecture.md)\n"
              "src/invoices/list.cpp includes \"orders/dlgorder.h\": it is a window of `orders`; only its own "
              "folder, the shell and the programs include another folder's windows (docs/architecture.md)\n"
              "src/invoices/list.cpp includes \"db/table.h\": `invoices` may not include `db` "
              "(include map in docs/architecture.md)\n"
              "src/orders/grid.h includes \"db/run.h\": `orders` may not include `db/run` "
              "(include map in docs/architecture.md)\n"
              "src/tools/tool.cpp: no unit of the include map holds this file; add its folder to "
              "docs/architecture.md\n"
              "src/invoices/gone.cpp no longer includes \"orders/dlgquick.h\": remove it from the exceptions "
              "of the include map\n");
}

TEST(IncludeMap, TheSourceTreeKeepsTheMapOfTheArchitectureDocument)
{
    // TELV_SOURCE_DIR must name the folder that holds docs/ and src/.
    const std::filesystem::path root(TELV_SOURCE_DIR);
    std::ifstream in(root / "docs/architecture.md");
    // Stops the test here: an unread document would give an empty map and then a message for each
    // source file.
    ASSERT_TRUE(in) << "docs/architecture.md is missing";
    std::stringstream document;
    document << in.rdbuf();
    std::vector<std::string> errors;
    const auto map = parseIncludeMap(document.str(), errors);
    EXPECT_TRUE(errors.empty()) << joined(errors);
    const auto messages = checkIncludes(root / "src", map);
    EXPECT_TRUE(messages.empty()) << joined(messages);
}
