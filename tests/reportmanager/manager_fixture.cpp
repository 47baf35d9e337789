/*
 * Builds the report manager's main window around a recording designer and lets tests open a
 * manager, read its grid and change print definitions. Installing the designer comes before the
 * window, and teardown runs in reverse. Selecting goes through the open manager's grid, whereas
 * setReportField() works on a table object of its own and so bypasses the manager.
 */
#include "manager_fixture.h"

#include "db/settings/dbsysdruck.h"
#include "util/global_store.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace telv::test {

ManagerFixture::ManagerFixture()
{
    // Set by hand, because the window is built here without APP::prepare(), after which this text
    // is otherwise in place.
    SETGLOBAL("LANGTITEL", platform::runtime::Value::text("Telv -  Rechnungsdruck"));
    m_previousDesigner = reportmanager::ReportDesignerOpener::install(m_designer);
    m_main = std::make_unique<reportmanager::WINSHELL>();
}

ManagerFixture::~ManagerFixture()
{
    // As a member the window would outlive this body, so it is dropped explicitly while the
    // recording designer is still installed.
    m_main.reset();
    reportmanager::ReportDesignerOpener::install(m_previousDesigner);
}

reportmanager::DTADLGDRUCKMASKE* ManagerFixture::manager() const
{
    return qobject_cast<reportmanager::DTADLGDRUCKMASKE*>(
        m_main->FIRSTCHILD(QString::fromLatin1(reportmanager::DTADLGDRUCKMASKE::staticMetaObject.className())));
}

reportmanager::DTADLGDRUCKMASKE* ManagerFixture::openManager(const char* command)
{
    EXPECT_TRUE(m_main->runCommand(QString::fromLatin1(command)));
    return manager();
}

QStringList ManagerFixture::column(platform::gui::GridBrowser& grid, const char* field)
{
    QStringList cells;
    const int index = grid.columnOf(QString::fromLatin1(field));
    for (int row = 0; row < grid.rowCountShown(); ++row)
        cells << grid.cellText(row, index).trimmed();
    return cells;
}

bool ManagerFixture::selectReport(reportmanager::DTADLGDRUCKMASKE& manager, const QString& reportName)
{
    platform::gui::GridBrowser* grid = manager.grid();
    const int index = grid->columnOf(QStringLiteral("D_REP_NAME"));
    for (int row = 0; row < grid->rowCountShown(); ++row) {
        if (grid->cellText(row, index).trimmed() == reportName) {
            grid->setCurrentIndex(grid->model()->index(row, index));
            // Moving the grid is not enough: the manager's own record must have followed,
            // otherwise the result is false.
            return manager.sysDruck().D_REP_NAME.value().toText().trimmed() == reportName;
        }
    }
    return false;
}

bool ManagerFixture::fileExists(const QString& name) const
{
    return QFileInfo::exists(file(name));
}

void ManagerFixture::setReportField(const QString& reportName, const QString& field,
                                    const platform::dataserver::FieldValue& value)
{
    dbSysDruck table;
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        if (table.D_REP_NAME.value().toText().trimmed() == reportName) {
            // A failed ASSERT leaves only this function, so the calling test runs on. The order is
            // lock, write, commit, unlock.
            ASSERT_TRUE(table.RLOCK());
            ASSERT_FALSE(table.FIELDPUT(field, value).isNil());
            ASSERT_TRUE(table.Commit());
            ASSERT_TRUE(table.UNlock());
            return;
        }
    }
    ADD_FAILURE() << "no definition of " << reportName.toStdString();
}

} // namespace telv::test
