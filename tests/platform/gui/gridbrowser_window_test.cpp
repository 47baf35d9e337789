// The grid as a window onto a table's order: it shows the rows in view read at their place, walks
// a scope in tag order with the keys, follows the data server both ways, and shows another
// station's changes after a notification, in a descending tag and under a filter too.
#include "platform/gui/gridbrowser.h"

#include "platform/dataserver/dataserver.h"
#include "platform/dbf/cdx_index.h"
#include "platform/dbf/table.h"
#include "platform/gui/data_server_source.h"
#include "temp_data_folder.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;
using dataserver::DataServer;
using dataserver::FieldValue;
using dataserver::ScopeEnd;

namespace {

// Far more rows than fit in view, so that the tests have to move the window.
constexpr int kRows = 200;
constexpr int kRowsInView = 8;

// Number 3 gives "000030". The zeros make text order equal number order, and the steps of ten
// leave room for a key between two others, such as "000015".
QString keyText(int number)
{
    return QStringLiteral("%1").arg(number * 10, 6, 10, QLatin1Char('0'));
}

// Members are destroyed in reverse order, so the grid goes first, then the source it uses, then
// the data server behind that.
class GridWindowTest : public ::testing::Test {
protected:
    // Writes and indexes the table through the dbf layer, then opens it again through the data
    // server that the grid shows.
    void SetUp() override
    {
        m_path = m_folder.file("KUNDEN.DBF").string();
        ASSERT_TRUE(dbf::Table::create(m_path, {{"KEY", 'C', 6, 0}, {"NAME", 'C', 20, 0}}).ok());
        auto table = dbf::Table::open(m_path);
        ASSERT_TRUE(table.ok());
        // Appended from the last key down, so that record order is not key order.
        for (int i = kRows - 1; i >= 0; --i) {
            // The first record gets key 199 and the last one key 0, so a grid that read by record
            // number would show the keys backwards.
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("KEY", keyText(i).toStdString()).ok());
            ASSERT_TRUE((*table)->putText("NAME", "Kunde " + std::to_string(i)).ok());
            ASSERT_TRUE((*table)->commit().ok());
        }
        // Both tags index the same field. KEY-DC differs in one flag and runs from the highest key
        // to the lowest.
        ASSERT_TRUE(dbf::CdxIndex::replace((*table)->env(), m_folder.file("KUNDEN.CDX").string(), (*table)->records(),
                                           {{"KEY", "KEY", "", false, false}, {"KEY-DC", "KEY", "", true, false}})
                        .ok());
        (*table).reset();
        // The table handle above is given up before the data server opens the same file. The order
        // is set before goTop, so that the first record is the one with the lowest key.
        ASSERT_TRUE(m_server.open(path(), {}).ok());
        ASSERT_TRUE(m_server.setOrder(QStringLiteral("KEY")).ok());
        ASSERT_TRUE(m_server.goTop().ok());
        m_grid.use(&m_source);
        m_grid.openColumn(QStringLiteral("KEY"));
        m_grid.openColumn(QStringLiteral("NAME"));
        m_grid.verticalHeader()->hide();
        // Room for the column header, the frame at top and bottom and eight rows, with four pixels
        // to spare.
        const int height = m_grid.horizontalHeader()->sizeHint().height() + 2 * m_grid.frameWidth()
                           + kRowsInView * m_grid.verticalHeader()->defaultSectionSize() + 4;
        m_grid.resize(400, height);
        m_grid.show();
        // The key ranges in the tests, such as 40 to 47, hold only if exactly eight rows are
        // visible.
        ASSERT_EQ(m_grid.rowCountVisible(), kRowsInView);
        m_grid.setFocus();
    }

    QString path() const { return QString::fromStdString(m_path); }

    // Stops at the smaller of two counts: the grid may hold a few rows more than are visible, and
    // it can hold fewer when the order has few records.
    QStringList inView(int column = 0) const
    {
        QStringList texts;
        for (int row = 0; row < m_grid.rowCountVisible() && row < m_grid.rowCountShown(); ++row)
            texts << m_grid.cellText(row, column);
        return texts;
    }
    QString currentKey() { return m_server.fieldGet(QStringLiteral("KEY"))->toText(); }
    // The current index and the selection are separate states in Qt, so a row counts here only if
    // it is both. Otherwise the result is empty and matches no key.
    QString selectedKey() const
    {
        const QModelIndex current = m_grid.currentIndex();
        return current.isValid() && m_grid.selectionModel()->isRowSelected(current.row())
                   ? m_grid.cellText(current.row(), 0)
                   : QString();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&m_grid, key, modifiers);
    }
    // Includes both ends and runs either way: keys(40, 47) gives eight rising keys, keys(7, 0)
    // eight falling ones.
    static QStringList keys(int first, int last)
    {
        QStringList texts;
        for (int i = first; first <= last ? i <= last : i >= last; i += first <= last ? 1 : -1)
            texts << keyText(i);
        return texts;
    }

    telv::test::TempDataFolder m_folder;
    std::string m_path;
    DataServer m_server;
    gui::DataServerSource m_source{m_server};
    gui::GridBrowser m_grid;
};

} // namespace

TEST_F(GridWindowTest, ScrollingThroughAScopeShowsExactlyItsRecordsInTagOrder)
{
    // Both ends belong to the scope, so numbers 40 to 99 make 60 records. Setting the scope is
    // followed by goTop, which puts the data server on the first of them.
    ASSERT_TRUE(m_server.setOrderScope(ScopeEnd::Top, FieldValue(keyText(40))).ok());
    ASSERT_TRUE(m_server.setOrderScope(ScopeEnd::Bottom, FieldValue(keyText(99))).ok());
    ASSERT_TRUE(m_server.goTop().ok());
    EXPECT_EQ(inView(), keys(40, 47));
    EXPECT_LE(m_grid.rowCountShown(), kRowsInView + 20) << "the rows in view and a small margin";

    QStringList walked{currentKey()};
    // From 40 to 99 takes 59 steps, so the last 11 presses happen at the end of the scope and must
    // leave the record where it is. Repeated keys are not added to the list for that reason.
    for (int i = 0; i < 70; ++i) {
        press(Qt::Key_Down);
        if (currentKey() != walked.back())
            walked << currentKey();
        // Checked after each press, since a selection that lags behind the data server might catch
        // up by the end of the loop.
        ASSERT_EQ(selectedKey(), currentKey());
    }
    EXPECT_EQ(walked, keys(40, 99));
    EXPECT_EQ(inView(), keys(92, 99));
    // The view draws the window from its first row: the window moved, not the view.
    EXPECT_EQ(m_grid.rowAt(0), 0);
    EXPECT_EQ(m_grid.verticalHeader()->offset(), 0);

    press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(inView(), keys(40, 47));
    EXPECT_EQ(currentKey(), keyText(40));
    EXPECT_EQ(m_grid.verticalScrollBar()->value(), 0);
    QStringList paged = inView();
    // Collects keys in the order they first come into view. A page that jumped too far would leave
    // a gap in the list, and one that left the scope would add a foreign key.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_PageDown);
        for (const QString& key : inView())
            if (!paged.contains(key))
                paged << key;
    }
    EXPECT_EQ(paged, keys(40, 99));
    EXPECT_EQ(currentKey(), keyText(99));
    EXPECT_EQ(m_grid.verticalScrollBar()->value(), m_grid.verticalScrollBar()->maximum());

    // The window shows 92 to 99 with 99 current. Seven presses reach its first row, and the other
    // three each move the window by one record, so 89 ends up on top.
    press(Qt::Key_Up, Qt::NoModifier, 10);
    EXPECT_EQ(currentKey(), keyText(89));
    EXPECT_EQ(inView().first(), keyText(89));
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(inView(), keys(92, 99));
    EXPECT_EQ(selectedKey(), keyText(99));
}

TEST_F(GridWindowTest, TheDataServerAndTheSelectionFollowEachOther)
{
    // A seek far down the order: the grid shows the record and selects it; the scroll bar moves.
    ASSERT_TRUE(m_server.seek(FieldValue(keyText(150)), false).value());
    EXPECT_EQ(selectedKey(), keyText(150));
    EXPECT_TRUE(inView().contains(keyText(150)));
    const QScrollBar* bar = m_grid.verticalScrollBar();
    // Record 150 of 200 lies at 0.75, so any position from 0.65 to 0.85 passes; the bar need not
    // be exact to the record.
    EXPECT_NEAR(double(bar->value()) / bar->maximum(), 150.0 / kRows, 0.1);
    // A click on another row moves the data server.
    m_grid.selectRow(3);
    // The fourth row is selected in the grid alone, and the data server has to follow it.
    EXPECT_EQ(currentKey(), m_grid.cellText(3, 0));
    // The wheel scrolls the window; the record stays current.
    const QString current = currentKey();
    // An angle of -120 is one notch towards the user. The event goes to the viewport, where a
    // scroll area receives its wheel events.
    QWheelEvent wheel(QPointF(10, 10), m_grid.mapToGlobal(QPointF(10, 10)), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_grid.viewport(), &wheel);
    EXPECT_EQ(currentKey(), current);
    // The number of lines per notch is a setting of the desktop, so it is asked for. The sum also
    // shows that the seek had put 150 in the first row and that selecting a row did not scroll.
    EXPECT_EQ(inView().first(), keyText(150 + QApplication::wheelScrollLines()));
}

TEST_F(GridWindowTest, TheSelectedRecordStaysSelectedAcrossARefresh)
{
    // Moves away from the top of the order, so that a refresh which fell back to the first record
    // would be noticed.
    press(Qt::Key_PageDown, Qt::NoModifier, 3);
    press(Qt::Key_Up, Qt::NoModifier, 2);
    const QString selected = selectedKey();
    const int row = m_grid.currentIndex().row();
    const QStringList before = inView();
    m_grid.refresh();
    EXPECT_EQ(selectedKey(), selected);
    EXPECT_EQ(m_grid.currentIndex().row(), row);
    EXPECT_EQ(inView(), before);
    EXPECT_EQ(currentKey(), selected);
}

TEST_F(GridWindowTest, AnotherStationsChangesInTheRowsInViewAppearAfterTheNotification)
{
    // Number 3 is already in view, so the window stays at 0 to 7 and the current record stands in
    // row 3.
    ASSERT_TRUE(m_server.seek(FieldValue(keyText(3)), false).value());
    ASSERT_EQ(inView(), keys(0, 7));
    {
        // A second data server on the same file plays the other station. It changes one record,
        // deletes one and adds one, with an unlock after each step, and is closed before the grid
        // is checked.
        DataServer other;
        ASSERT_TRUE(other.open(path(), {}).ok());
        ASSERT_TRUE(other.setOrder(QStringLiteral("KEY")).ok());
        ASSERT_TRUE(other.seek(FieldValue(keyText(2)), false).value());
        ASSERT_TRUE(other.rlock().ok());
        ASSERT_TRUE(other.fieldPut(QStringLiteral("NAME"), QStringLiteral("Geändert")).ok());
        ASSERT_TRUE(other.unlock().ok());
        ASSERT_TRUE(other.seek(FieldValue(keyText(5)), false).value());
        ASSERT_TRUE(other.rlock().ok());
        ASSERT_TRUE(other.deleteRecord().ok());
        ASSERT_TRUE(other.unlock().ok());
        ASSERT_TRUE(other.append().ok());
        // Sorts between "000010" and "000020", so the new record belongs in the middle of the rows
        // in view.
        ASSERT_TRUE(other.fieldPut(QStringLiteral("KEY"), QStringLiteral("000015")).ok());
        ASSERT_TRUE(other.unlock().ok());
    }
    EXPECT_EQ(inView(), keys(0, 7)) << "nothing read before the notification";
    // Number 3 has to stay in row 3. The three rows above it are now 1, the new "000015" and 2,
    // which pushes 0 out of view. Below it the deleted 5 drops out and 8 moves up.
    m_server.notify(dataserver::Notification::FieldChanged);
    // The current record keeps its row.
    EXPECT_EQ(inView(), (QStringList{keyText(1), QStringLiteral("000015"), keyText(2), keyText(3), keyText(4),
                                     keyText(6), keyText(7), keyText(8)}));
    EXPECT_EQ(m_grid.cellText(2, 1), QStringLiteral("Geändert"));
    EXPECT_EQ(selectedKey(), keyText(3));
    EXPECT_EQ(m_grid.currentIndex().row(), 3);
}

TEST_F(GridWindowTest, ADescendingTagAndAFilterAreHonoured)
{
    ASSERT_TRUE(m_server.setOrder(QStringLiteral("KEY-DC")).ok());
    ASSERT_TRUE(m_server.goTop().ok());
    // The descending tag begins with 199, and its first eight keys end at 192.
    EXPECT_EQ(inView(), keys(kRows - 1, kRows - 8));
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(inView(), keys(7, 0));
    EXPECT_EQ(currentKey(), keyText(0));

    // Only every third record passes.
    m_server.table()->setFilter([](const dbf::RecordBuffer& record) -> Result<bool> {
        // A record's bytes begin with the deletion mark, so KEY takes the six characters from
        // offset 1. "001980" gives 1980, divided by 10 is 198, which 3 divides, so the record
        // passes.
        return std::stoi(record.bytes().substr(1, 6)) / 10 % 3 == 0;
    });
    ASSERT_TRUE(m_server.goTop().ok());
    m_grid.refresh();
    EXPECT_EQ(inView(), (QStringList{keyText(198), keyText(195), keyText(192), keyText(189), keyText(186),
                                     keyText(183), keyText(180), keyText(177)}));
    // The last eight records that pass are 21 down to 0. Two pages up lead to 42, the 14th passing
    // record from 0, so a page is seven records that pass the filter, not seven keys of the tag.
    press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(inView().last(), keyText(0));
    press(Qt::Key_PageUp, Qt::NoModifier, 2);
    EXPECT_EQ(inView().first(), keyText(42));
}
