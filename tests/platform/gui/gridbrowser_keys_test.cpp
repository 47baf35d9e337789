// The grid among the other controls of a form: Tab leaves it, the arrow keys move between its cells;
// its columns are as wide as the texts in view need, and a text still cut shows whole as a tooltip.
#include "platform/gui/grid_array_server.h"
#include "platform/gui/gridbrowser.h"

#include "keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace platform::gui;
using platform::dataserver::FieldValue;

namespace {

class GridKeys : public ::testing::Test {
protected:
    GridKeys()
    {
        for (const auto& [name, town] : {std::pair{"Huber", "Düsseldorf-Oberkassel"}, std::pair{"Maier", "München"}}) {
            rows.append();
            rows.fieldPut(QStringLiteral("NAME"), FieldValue(QString::fromUtf8(name)));
            rows.fieldPut(QStringLiteral("ORT"), FieldValue(QString::fromUtf8(town)));
        }
        rows.goTop();
        auto* layout = new QVBoxLayout(&form);
        before = new QLineEdit(&form);
        grid = new GridBrowser(&form);
        after = new QLineEdit(&form);
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->use(&rows);
        grid->openColumn(QStringLiteral("NAME"));
        grid->openColumn(QStringLiteral("ORT"));
        grid->setColumnWidthPixels(1, 30);
        form.resize(400, 300);
        EXPECT_TRUE(telv::test::showActive(form));
    }

    GridArrayServer rows{{{QStringLiteral("NAME"), 'C', 20}, {QStringLiteral("ORT"), 'C', 30}}};
    QWidget form;
    QLineEdit* before = nullptr;
    GridBrowser* grid = nullptr;
    QLineEdit* after = nullptr;
};

} // namespace

TEST_F(GridKeys, TabLeavesTheGridAndTheArrowsMoveInIt)
{
    before->setFocus();
    telv::test::press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    telv::test::press(Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    telv::test::press(Qt::Key_Right);
    EXPECT_EQ(grid->currentIndex().column(), 1);
    telv::test::press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    telv::test::press(Qt::Key_Backtab);
    telv::test::press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(GridKeys, AColumnTakesTheWidthItsTextsNeedWithinTheGrid)
{
    EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(QStringLiteral("Düsseldorf-Oberkassel")));
    EXPECT_EQ(grid->cellToolTip(0, 1), "");
    // Narrower than its text (a small window): the tooltip shows it whole.
    grid->setColumnWidth(1, 30);
    EXPECT_EQ(grid->cellToolTip(0, 1), "Düsseldorf-Oberkassel");
    EXPECT_EQ(grid->cellToolTip(1, 0), "");
    // Never wider than the grid itself.
    rows.goTop();
    rows.fieldPut(QStringLiteral("ORT"), FieldValue(QString(30, QLatin1Char('W'))));
    grid->refresh();
    EXPECT_LE(grid->columnWidth(1), grid->viewport()->width());
}
