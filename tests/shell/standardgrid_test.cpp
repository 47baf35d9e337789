/*
 * Checks how a grid sorts when a column caption is clicked, once over a database table with named
 * orders and once over an array in memory. The CustomerGrid fixture links table, source and grid,
 * so a caption click changes the order of the table's server, and the tests read the outcome at
 * both ends: the server's order name and the rows the grid shows. Clicks within a test build on
 * each other, since the direction depends on the sort already in force.
 */
#include "shell/standardgrid.h"

#include "customer_table.h"
#include "platform/gui/data_server_source.h"
#include "platform/gui/grid_array_server.h"
#include "scripted_message_service.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using platform::gui::DataServerSource;
using platform::gui::GridArrayServer;
using telv::test::CustomerTable;

namespace {

QStringList column(const StandardGrid& grid, int c)
{
    QStringList texts;
    for (int row = 0; row < grid.rowCountShown(); ++row)
        texts << grid.cellText(row, c);
    return texts;
}

class CustomerGrid : public ::testing::Test {
protected:
    CustomerGrid() : table(telv::test::sampleCustomers()), source(table.server())
    {
        grid.use(&source);
        for (const char* field : {"K_NUMMER", "K_NACHNAME", "K_ORT"})
            grid.openColumn(field);
        grid.setColumnCaption(0, QStringLiteral("K.-Nr."));
        // Field, ascending order, descending order. K_ORT is left out, which makes it the
        // unsortable column of the search test.
        grid.InitGridColumnSort({{"K_NUMMER", "K01", "K01-DC"}, {"K_NACHNAME", "K02", "K02-DC"}});
    }

    // Members are destroyed from the bottom up, so the grid goes before the source it uses and the
    // source before the table whose server it was given.
    telv::test::ScriptedMessageService messages;
    CustomerTable table;
    DataServerSource source;
    StandardGrid grid;
};

} // namespace

TEST_F(CustomerGrid, CaptionClicksCycleAscendingDescendingWithArrows)
{
    EXPECT_EQ(grid.arrow(0), "");
    // The return value is the column counted from 1, while arrow() and cellText() count from 0.
    EXPECT_EQ(grid.MySpecialCaptionClick("K_NUMMER"), 1);
    EXPECT_EQ(table.server().orderName(), "K01");
    EXPECT_EQ(grid.arrow(0), "5");
    EXPECT_EQ(column(grid, 0), QStringList({"00001", "00002", "00003", "00004", "00005"}));

    EXPECT_EQ(grid.MySpecialCaptionClick("K_NUMMER"), 1);
    EXPECT_EQ(table.server().orderName(), "K01-DC");
    EXPECT_EQ(grid.arrow(0), "6");
    EXPECT_EQ(column(grid, 0), QStringList({"00005", "00004", "00003", "00002", "00001"}));

    EXPECT_EQ(grid.MySpecialCaptionClick("K_NUMMER"), 1);
    EXPECT_EQ(table.server().orderName(), "K01");

    EXPECT_EQ(grid.MySpecialCaptionClick("K_NACHNAME"), 2);
    EXPECT_EQ(grid.arrow(0), "");
    EXPECT_EQ(grid.arrow(1), "5");
    EXPECT_EQ(column(grid, 1), QStringList({"Bauer", "Huber", "Maier", "Schmidt", "Zeller"}));
}

TEST_F(CustomerGrid, ClickOnUnsortableColumnChangesNoOrderAndDisablesTheSearch)
{
    // Starts from another column, so that K_NUMMER gets a first click and sorts ascending by K01.
    grid.MySpecialCaptionClick("K_NACHNAME");
    QLineEdit search;
    QLabel label(QStringLiteral("Suchwert"));
    search.setText("Hu");
    grid.MySpecialCaptionClickSearchField("K_NUMMER", &search, &label);
    EXPECT_EQ(label.text().toStdString(), "Suchwert für K.-Nr.");
    EXPECT_TRUE(search.isEnabled());
    EXPECT_EQ(search.text(), "");

    // Moves the position on, so that the record check below can show a return to the top.
    ASSERT_TRUE(table.server().skip(2).ok());
    grid.MySpecialCaptionClickSearchField("K_ORT", &search, &label);
    EXPECT_EQ(table.server().orderName(), "K01");
    EXPECT_EQ(table.server().recNo(), 2u);  // first record of K01: customer 00001
    EXPECT_EQ(grid.arrow(0), "");
    EXPECT_EQ(label.text().toStdString(), "Suchwert");
    EXPECT_FALSE(search.isEnabled());
    EXPECT_FALSE(label.isEnabled());
}

TEST_F(CustomerGrid, EverySecondRowIsTinted)
{
    grid.SetColorZweiteZeile();
    EXPECT_FALSE(grid.rowBackground(0).isValid());
    EXPECT_EQ(grid.rowBackground(1), QColor(0xF8, 0xF8, 0xF8));
    EXPECT_FALSE(grid.rowBackground(2).isValid());
}

TEST(StandardGridInMemory, FirstClickAscendingThenReversesAndOddNamesDoNotSort)
{
    telv::test::ScriptedMessageService messages;
    GridArrayServer array({{"FELDFOLGE", 'C', 2}, {"A+B", 'C', 5}});
    // Appended out of order, so that neither sorted result can be mistaken for the order of entry.
    for (const char* folge : {"02", "03", "01"}) {
        array.append();
        array.fieldPut("FELDFOLGE", QString::fromLatin1(folge));
    }
    StandardGrid grid;
    grid.use(&array);
    grid.openColumn("FELDFOLGE");
    grid.openColumn("A+B");
    grid.InitGridColumnSort({{"FELDFOLGE", "", ""}, {"A+B", "x", "y"}});
    EXPECT_EQ(grid.MySpecialCaptionClick("FELDFOLGE"), 1);
    EXPECT_EQ(column(grid, 0), QStringList({"01", "02", "03"}));
    EXPECT_EQ(grid.arrow(0), "5");
    grid.MySpecialCaptionClick("FELDFOLGE");
    EXPECT_EQ(column(grid, 0), QStringList({"03", "02", "01"}));
    EXPECT_EQ(grid.arrow(0), "6");
    // Zero means not sorted: the name is one that IsRegularOrderExpression rejects, even though x
    // and y are given as its orders.
    EXPECT_EQ(grid.MySpecialCaptionClick("A+B"), 0);
}

TEST(StandardGridInMemory, RegularOrderExpressions)
{
    EXPECT_TRUE(IsRegularOrderExpression("F_FELD_NAM"));
    EXPECT_TRUE(IsRegularOrderExpression("K01"));
    EXPECT_FALSE(IsRegularOrderExpression(""));
    EXPECT_FALSE(IsRegularOrderExpression("A+B"));
    EXPECT_FALSE(IsRegularOrderExpression("A B"));
}
