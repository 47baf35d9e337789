/*
 * Draws the main window with a customer list and two of its menus, and saves the pictures in the
 * artifact folder. The list is a child window that takes its columns from the customer layout and
 * its rows from a CustomerTable. Apart from the options menu being found, the test checks only
 * that the pictures could be saved, so their content has to be judged by eye.
 */
#include "shell/feldanzeige_browser.h"
#include "shell/shell_child_window.h"
#include "shell/standardgrid.h"
#include "shell/winshell.h"

#include "customer_table.h"
#include "platform/gui/data_server_source.h"
#include "scripted_message_service.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A customer list the way the customer window shows it: the layout's columns, sortable captions.
class CustomerList : public ShellChildWindow {
    Q_OBJECT
public:
    // The source refers to the table's server, so the table must outlive this window. The test
    // declares the table before the shell for that order.
    CustomerList(WINSHELL* owner, telv::test::CustomerTable& table)
        : ShellChildWindow(owner)
        , m_source(table.server())
    {
        setWindowTitle(QStringLiteral("Kundenverwaltung"));
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_grid = new StandardGrid(this));
        m_grid->use(&m_source);
        for (const GridColumn& row : FELDANZEIGE_BROWSER(QStringLiteral("KUNDENDIALOG"), QString()).FENSTER_AUFRUF()) {
            // Hidden columns are not opened at all. A width of 0 sets nothing, so the column keeps
            // the width the grid gave it.
            if (!row.shown)
                continue;
            const int column = m_grid->openColumn(row.field);
            m_grid->setColumnCaption(column, row.caption);
            if (row.width > 0)
                m_grid->setColumnWidthPixels(column, row.width);
        }
        m_grid->InitGridColumnSort({{"K_NUMMER", "K01", "K01-DC"}, {"K_Nachname", "K02", "K02-DC"}});
        m_grid->SetColorZweiteZeile();
        // The click comes after InitGridColumnSort(), so K_Nachname already has its two orders K02
        // and K02-DC.
        m_grid->MySpecialCaptionClick(QStringLiteral("K_Nachname"));
        resize(720, 260);
    }

private:
    platform::gui::DataServerSource m_source;
    StandardGrid* m_grid = nullptr;
};

} // namespace

TEST(Screenshot, MainWindowWithMenuAndCustomerList)
{
    telv::test::ScriptedMessageService messages;
    telv::test::CustomerTable table(telv::test::sampleCustomers());
    WINSHELL shell;
    shell.SHELLVOGABEGROESSE();
    shell.show();
    auto* list = new CustomerList(&shell, table);
    shell.showChild(list)->setGeometry(20, 20, 760, 240);
    const auto folder = telv::test::artifactFolder();
    EXPECT_TRUE(shell.grab().save(QString::fromStdString((folder / "winshell_kundenliste.png").string())));

    QMenu* options = shell.menu().popup(29267);
    ASSERT_NE(options, nullptr);
    // popup() returns at once, whereas exec() would wait for a choice and hold up the test.
    options->popup(QPoint(0, 0));
    QMenu* maintenance = shell.menu().popup(29280);
    maintenance->popup(QPoint(0, 0));
    EXPECT_TRUE(options->grab().save(QString::fromStdString((folder / "menu_optionen.png").string())));
    EXPECT_TRUE(maintenance->grab().save(QString::fromStdString((folder / "menu_datenpflege.png").string())));
    // An open popup menu takes mouse and keyboard input, so both are hidden before the list is
    // closed.
    options->hide();
    maintenance->hide();
    list->close();
}

#include "screenshot_test.moc"
