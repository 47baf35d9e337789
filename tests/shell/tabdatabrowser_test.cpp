/*
 * Checks which callbacks of its data window a browser grid calls on a double click, and what the
 * sub-window variant reports when the record changes. The windows share only the Recorder base,
 * which declares none of the callbacks, so the grid has to find them by name through Qt's meta
 * objects. Each slot notes its own name in calls, and the tests compare that list including its
 * order.
 */
#include "shell/tabdatabrowser.h"
#include "shell/tabsubdatabrowser.h"

#include "platform/dataserver/dataserver.h"
#include "platform/dbf/table.h"
#include "platform/gui/data_server_source.h"
#include "temp_data_folder.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Data windows with different sets of callbacks; each records what it received.
class Recorder : public QObject {
    Q_OBJECT
public:
    QStringList calls;
};

class AllWindow : public Recorder {
    Q_OBJECT
public slots:
    void PSHUEBER() { calls << "PSHUEBER"; }
    void PSHUEBERGABE() { calls << "PSHUEBERGABE"; }
};

class OrderWindow : public Recorder {
    Q_OBJECT
public slots:
    void CHANGE_EDITWIN() { calls << "CHANGE_EDITWIN"; }
    void PSHARTPOS() { calls << "PSHARTPOS"; }
    void PSHEDIT() { calls << "PSHEDIT"; }
    // Trimmed because the field is ten characters wide and a short article such as A1 may come
    // padded with blanks.
    void SENDREC(uint recno, const QString& article) { calls << QStringLiteral("SENDREC %1 %2").arg(recno).arg(article.trimmed()); }
};

class ArticleWindow : public Recorder {
    Q_OBJECT
public slots:
    void CHANGE_EDITWIN() { calls << "CHANGE_EDITWIN"; }
    void CHANGE_ARTIKELEDITWIN() { calls << "CHANGE_ARTIKELEDITWIN"; }
};

class OnlyArticleEdit : public Recorder {
    Q_OBJECT
public slots:
    void CHANGE_ARTIKELEDITWIN() { calls << "CHANGE_ARTIKELEDITWIN"; }
};

class OnlyPosition : public Recorder {
    Q_OBJECT
public slots:
    void PSHARTPOS() { calls << "PSHARTPOS"; }
};

QStringList doubleClick(Recorder& window)
{
    QWidget page;
    TABDATABROWSER grid(&page, &window);
    grid.CELLDOUBLECLICK();
    return window.calls;
}

} // namespace

TEST(TabDataBrowser, DoubleClickReachesTheFirstCallbackOfTheChainAndTheArticleEditPage)
{
    // PSHUEBER wins over PSHUEBERGABE here, and CHANGE_EDITWIN over PSHARTPOS below: one callback
    // of the chain ends the search. CHANGE_ARTIKELEDITWIN stands outside the chain and is called
    // in addition.
    AllWindow all;
    EXPECT_EQ(doubleClick(all), QStringList({"PSHUEBER"}));
    OrderWindow order;
    EXPECT_EQ(doubleClick(order), QStringList({"CHANGE_EDITWIN"}));
    ArticleWindow article;
    EXPECT_EQ(doubleClick(article), QStringList({"CHANGE_EDITWIN", "CHANGE_ARTIKELEDITWIN"}));
    OnlyArticleEdit articleEdit;
    EXPECT_EQ(doubleClick(articleEdit), QStringList({"CHANGE_ARTIKELEDITWIN"}));
    OnlyPosition position;
    EXPECT_EQ(doubleClick(position), QStringList({"PSHARTPOS"}));
    Recorder none;
    EXPECT_EQ(doubleClick(none), QStringList());
}

TEST(TabSubDataBrowser, ReportsEachNewCurrentPositionOnceAndEditsOnDoubleClick)
{
    telv::test::TempDataFolder folder;
    const std::string file = folder.file("POS.DBF").string();
    ASSERT_TRUE(platform::dbf::Table::create(file, {{"A_ART_NR", 'C', 10, 0}}).ok());
    {
        // The block ends this table's life before the server opens the same file.
        auto table = platform::dbf::Table::open(file);
        for (const char* article : {"A1", "B2", "C3"}) {
            ASSERT_TRUE((*table)->append().ok());
            ASSERT_TRUE((*table)->putText("A_ART_NR", article).ok());
            ASSERT_TRUE((*table)->unlockAll().ok());
        }
    }
    platform::dataserver::DataServer server;
    ASSERT_TRUE(server.open(QString::fromStdString(file), {}).ok());
    platform::gui::DataServerSource source(server);
    OrderWindow order;
    QWidget subWindow;
    TABSUBDATABROWSER grid(&subWindow, &order);
    grid.use(&source);
    grid.openColumn("A_ART_NR");

    // The second goTo names the record already reported and adds no call; neither does the write
    // to that record. Moving away and back reports record 2 afresh with its current text: B2 the
    // first time, B9 the last.
    ASSERT_TRUE(server.goTo(2).ok());
    ASSERT_TRUE(server.goTo(2).ok());
    ASSERT_TRUE(server.rlock().ok());
    ASSERT_TRUE(server.fieldPut("A_ART_NR", QStringLiteral("B9")).ok());
    ASSERT_TRUE(server.unlock().ok());
    ASSERT_TRUE(server.goTo(1).ok());
    ASSERT_TRUE(server.goTo(2).ok());
    grid.CELLDOUBLECLICK();
    EXPECT_EQ(order.calls, QStringList({"SENDREC 2 B2", "SENDREC 1 A1", "SENDREC 2 B9", "PSHEDIT"}));
}

#include "tabdatabrowser_test.moc"
