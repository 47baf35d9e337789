/*
 * Checks how a form page ties its controls to the current record of a data server and how its
 * buttons find their commands. A control named like a table field shows that field, and typed text
 * stays pending in the page until the record changes. A button runs the page's own command or else
 * the host's command of the same name. The last test covers a grid that passes a double click to
 * its window by command name.
 */
#include "platform/gui/form_page.h"
#include "shell/tabdatabrowser.h"

#include "customer_table.h"
#include "failure_spy.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace platform::gui;
using platform::dataserver::FieldValue;

namespace {

// The spec is static, so the returned reference stays valid for the whole run. It mixes three
// edits named like table fields, the edit SLESUCHE that has no such field, and two buttons.
const FormSpec& pageSpec()
{
    static const FormSpec s{"TabTest", "", {0, 0}, {200, 80}, {"MS Shell Dlg", 8}, {
        {100, "K_NUMMER", Ctl::Edit, "", {4, 4}, {40, 12}, {}, kReadOnly},
        {101, "K_NACHNAME", Ctl::Edit, "", {4, 20}, {120, 12}},
        {102, "K_1_ART_PR", Ctl::Edit, "", {4, 36}, {60, 12}},
        {103, "SLESUCHE", Ctl::Edit, "", {4, 52}, {60, 12}},
        {104, "PSHEIGEN", Ctl::Button, "Eigen", {130, 4}, {40, 12}},
        {105, "PSHFENSTER", Ctl::Button, "Fenster", {130, 20}, {40, 12}},
    }};
    return s;
}

// A window that carries commands by name.
class Host : public QObject, public CommandHost {
public:
    // Looks the name up at the time of the call, so a test can add commands to the table after the
    // page has been built.
    CommandTable::Run command(const QString& name) const override { return table.find(name); }
    CommandTable table;
};

class Page : public FormPage {
public:
    Page(CommandHost& host, platform::dataserver::DataServer& server) : FormPage(pageSpec(), host, &server)
    {
        // PSHFENSTER is not registered here, so that button depends on the host. The counter `own`
        // shows if the page's command ran.
        addCommands<Page>({{"PSHEIGEN", &Page::PSHEIGEN}});
    }
    void PSHEIGEN() { ++own; }
    int own = 0;
};

class BoundPage : public ::testing::Test {
protected:
    // Members are built in the order of their declaration, so table and host exist before the page
    // that refers to them. Order and position are set after that, so the page has to follow the
    // move to number 00001.
    BoundPage() : table(telv::test::sampleCustomers()), page(host, table.server())
    {
        (void)table.server().setOrder(QStringLiteral("K01"));
        (void)table.server().goTop();
    }
    FieldEdit* edit(const char* name) { return page.control<FieldEdit>(QString::fromLatin1(name)); }

    telv::test::CustomerTable table;
    Host host;
    Page page;
};

} // namespace

TEST_F(BoundPage, ControlsNamedLikeFieldsShowTheCurrentRecordAndKeepChangesPending)
{
    ASSERT_NE(page.fields(), nullptr);
    // The bound fields come in the order of the spec, and SLESUCHE is left out.
    EXPECT_EQ(page.fields()->fields(), QStringList({"K_NUMMER", "K_NACHNAME", "K_1_ART_PR"}));
    EXPECT_EQ(edit("K_NUMMER")->text(), "00001");
    EXPECT_EQ(edit("K_NACHNAME")->text(), "Maier");
    EXPECT_EQ(edit("K_1_ART_PR")->text(), "0,00");
    EXPECT_FALSE(page.fields()->pending());

    edit("K_NACHNAME")->setText(QStringLiteral("Meier"));
    // Typed with a decimal comma, this comes back from changes() as the number 9.5, while a text
    // field comes back as text.
    edit("K_1_ART_PR")->setText(QStringLiteral("9,5"));
    EXPECT_TRUE(page.fields()->pending());
    const auto changes = page.fields()->changes();
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].field, "K_NACHNAME");
    EXPECT_EQ(changes[0].value, FieldValue(QStringLiteral("Meier")));
    EXPECT_EQ(changes[1].value, FieldValue(9.5));

    // Another view writes a field: shown, unless the user changed its control.
    ASSERT_TRUE(table.server().rlock().ok());
    ASSERT_TRUE(table.server().fieldPut(QStringLiteral("K_ORT"), QStringLiteral("Ulm")).ok());
    ASSERT_TRUE(table.server().fieldPut(QStringLiteral("K_NACHNAME"), QStringLiteral("Mayr")).ok());
    EXPECT_EQ(edit("K_NACHNAME")->text(), "Meier");

    // A move shows the other record and drops what was pending.
    ASSERT_TRUE(table.server().skip().ok());
    // In the order K01 the record after 00001 is 00002, which is Schmidt.
    EXPECT_EQ(edit("K_NACHNAME")->text(), "Schmidt");
    EXPECT_FALSE(page.fields()->pending());
    // Skipping beyond the last record leaves no current one, so the control must be empty and
    // disabled.
    ASSERT_TRUE(table.server().goBottom().ok() && table.server().skip().ok());
    EXPECT_FALSE(edit("K_NACHNAME")->isEnabled()) << "no current record";
    EXPECT_TRUE(edit("K_NACHNAME")->text().isEmpty());
}

TEST_F(BoundPage, ButtonsRunThePagesCommandElseTheHostsOfTheSameName)
{
    int hostRuns = 0;
    host.table.add(QStringLiteral("PSHFENSTER"), [&hostRuns] { ++hostRuns; });
    // The host offers PSHEIGEN as well, but adds 100 for it. If the page's command did not take
    // precedence, hostRuns would be 101 instead of 1.
    host.table.add(QStringLiteral("PSHEIGEN"), [&hostRuns] { hostRuns += 100; });
    page.control<QPushButton>(QStringLiteral("PSHEIGEN"))->click();
    page.control<QPushButton>(QStringLiteral("PSHFENSTER"))->click();
    EXPECT_EQ(page.own, 1);
    EXPECT_EQ(hostRuns, 1);
    EXPECT_TRUE(page.buttonsWithoutCommand().isEmpty());
}

TEST_F(BoundPage, AButtonNobodyCarriesIsAProgrammerError)
{
    // The host's table is empty in this test, so nobody answers for PSHFENSTER. The spy has to
    // exist before the click in order to catch the reported failure.
    EXPECT_EQ(page.buttonsWithoutCommand(), QStringList({"PSHFENSTER"}));
    telv::test::FailureSpy spy;
    page.control<QPushButton>(QStringLiteral("PSHFENSTER"))->click();
    EXPECT_TRUE(spy.contains("button PSHFENSTER has no command"));
}

TEST(TabDataBrowser, AWindowWithCommandsByNameGetsTheDoubleClickByName)
{
    QWidget page;
    Host window;
    QStringList calls;
    window.table.add(QStringLiteral("CHANGE_EDITWIN"), [&calls] { calls << "CHANGE_EDITWIN"; });
    // This command is present too but must not run: the double click calls the other two, in the
    // order shown below.
    window.table.add(QStringLiteral("PSHARTPOS"), [&calls] { calls << "PSHARTPOS"; });
    window.table.add(QStringLiteral("CHANGE_ARTIKELEDITWIN"), [&calls] { calls << "CHANGE_ARTIKELEDITWIN"; });
    TABDATABROWSER grid(&page);
    grid.setDataWindow(&window);
    grid.CELLDOUBLECLICK();
    EXPECT_EQ(calls, QStringList({"CHANGE_EDITWIN", "CHANGE_ARTIKELEDITWIN"}));
}
