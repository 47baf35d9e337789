// The order and invoice windows inside the main window, at the scale CTest gives (1.0, 1.5 and 2.0
// on a 1920 x 1200 screen, and the plain offscreen screen): the main window opens large enough for
// them within the screen, each opens inside it, every control is in view or reached by scrolling,
// and no window is larger than the screen. Each page is written as a screenshot.
#include "invoice_fixture.h"

#include "articles/article_windows.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/form_page.h"
#include "platform/report/designer/report_designer.h"
#include "shell/data_window.h"
#include "shell/shell_background.h"
#include "shell/window_commands.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>

using telv::test::invoiceNumber;
using telv::test::orderNumber;

namespace {

int percent()
{
    return qRound(QGuiApplication::primaryScreen()->devicePixelRatio() * 100);
}

QRect freeArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The cells of the grids of `page` that cut their text: "column: text".
QStringList cutCells(const QWidget& page)
{
    QStringList cut;
    for (const QTableView* grid : page.findChildren<QTableView*>()) {
        if (!grid->isVisibleTo(&page))
            continue;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                const QModelIndex cell = grid->model()->index(row, column);
                if (grid->sizeHintForIndex(cell).width() > grid->columnWidth(column))
                    cut << grid->model()->headerData(column, Qt::Horizontal).toString() + QStringLiteral(": ")
                               + cell.data().toString();
            }
    }
    return cut;
}

// The controls of `form` (a page, or the window's own form) that lie outside it, by name.
QStringList outside(const QWidget& form)
{
    QStringList names;
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(&form) && !form.rect().contains(control->geometry()))
            names << control->objectName();
    return names;
}

struct ArticlesRegistered {
    ArticlesRegistered() { registerArticles(WindowCommands::standard()); }
};

class WindowFit : public telv::test::InvoiceFixture {
protected:
    WindowFit()
    {
        addCustomers({{"00012", "Müller-Lüdenscheidt", "Jürgen", "Düsseldorf", "40210"}});
        addOrder(orderNumber(41), {{"A_KUNNAME", "Müller-Lüdenscheidt"}, {"A_VORNAME", "Jürgen"}, {"A_KUN_NR", "00012"}});
        addOrder(orderNumber(42), {{"A_KUNNAME", "Özdemir-Schwarzenbacher"}, {"A_VORNAME", "Aylin"}, {"A_STATUS", "ABGELAUFEN"},
                                   {"A_ANSPRECH", "Düsseldorf-Oberkassel"}, {"A_TELEFON", "0211 98765432"}});
        addPosition(orderNumber(41), 1, {{"A_ART_NR", "Z-1"}, {"A_TEXT", "Partyzelt 3 x 6 m"}, {"A_PREIS", 249.0}});
        addInvoice(invoiceNumber(41), {{"I_KUNNAME", "Müller-Lüdenscheidt Jürgen"}, {"I_KUNNR", "00012"}});
        addInvoicePosition(invoiceNumber(41), 1, {{"A_ART_NR", "Z-1"}, {"A_TEXT", "Partyzelt 3 x 6 m"}});
    }

    // Opens the window of the command, checks it on each page and closes it.
    void check(const char* command, const char* picture)
    {
        ASSERT_TRUE(shell.runCommand(QString::fromLatin1(command)));
        QMdiSubWindow* frame = shell.background().activeSubWindow();
        ASSERT_NE(frame, nullptr);
        auto* window = qobject_cast<DataWindow*>(frame->widget());
        ASSERT_NE(window, nullptr);
        const QRect area(QPoint(), shell.background().viewport()->size());
        EXPECT_TRUE(area.contains(frame->geometry())) << command << ": the window stands outside the main window";
        // The main window made room for it when the screen has that room.
        if (freeArea().width() >= 1200)
            EXPECT_EQ(frame->size(), frame->sizeHint()) << command << ": the whole window in view";
        const QWidget* form = window->findChild<QScrollArea*>()->widget();
        EXPECT_EQ(outside(*form).join(QStringLiteral(", ")).toStdString(), "") << command;
        for (int page = 0; page < window->pages().count(); ++page) {
            window->MENUCOMMAND(QStringLiteral("PSHTAB%1").arg(page + 1));
            QCoreApplication::processEvents();
            const QWidget* shown = window->pages().page(page);
            EXPECT_EQ(outside(*shown).join(QStringLiteral(", ")).toStdString(), "") << command << " page " << page + 1;
            EXPECT_EQ(cutCells(*shown).join(QStringLiteral(", ")).toStdString(), "") << command << " page " << page + 1;
            const QString file = QStringLiteral("%1_%2_%3.png").arg(QString::fromLatin1(picture)).arg(page + 1).arg(percent());
            EXPECT_TRUE(shell.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
        }
        // Closed as Ctrl+F4 closes it, its frame gone before the next window opens.
        frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    telv::test::OrdersRegistered orders;
    telv::test::CustomersRegistered customers;
    ArticlesRegistered articles;
};

} // namespace

TEST_F(WindowFit, OrderAndInvoiceWindowsOpenInsideTheMainWindowWithinTheScreen)
{
    shell.SHELLVOGABEGROESSE();
    shell.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(freeArea().contains(shell.frameGeometry()));
    check("AUFTRAGSSUCHE", "hauptfenster_auftraege");
    check("ZEZEDAZOSSUCHE", "hauptfenster_rechnungen");
    check("KUNDENVERWALTUNG", "hauptfenster_kunden");
    check("MIETARTIKEL", "hauptfenster_artikel");
}

TEST_F(WindowFit, AMaximisedWindowGivesItsRoomToTheGridAndTheTexts)
{
    shell.SHELLVOGABEGROESSE();
    shell.show();
    ASSERT_TRUE(shell.runCommand(QStringLiteral("AUFTRAGSSUCHE")));
    auto* window = qobject_cast<DTAMIET_AUFT*>(shell.background().activeSubWindow()->widget());
    ASSERT_NE(window, nullptr);
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    QCoreApplication::processEvents();
    const QWidget* grid = window->editPage().grid();
    const QWidget* offerText = window->editPage().control<QWidget>(QStringLiteral("A_KUNINFO"));
    const QSize gridBefore = grid->size();
    const QSize textBefore = offerText->size();
    shell.resize(shell.size() + QSize(300, 200));
    shell.background().activeSubWindow()->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GT(grid->width(), gridBefore.width());
    EXPECT_GT(grid->height(), gridBefore.height());
    EXPECT_GE(offerText->width(), textBefore.width());
    EXPECT_EQ(outside(window->editPage()).join(QStringLiteral(", ")).toStdString(), "");
    const QString file = QStringLiteral("hauptfenster_auftraege_maximiert_%1.png").arg(percent());
    EXPECT_TRUE(shell.grab().save(QString::fromStdString((telv::test::artifactFolder() / file.toStdString()).string())));
    window->PSHENDE();
}

TEST_F(WindowFit, TheReportDesignerIsNoLargerThanTheScreen)
{
    platform::report::designer::ReportDesigner designer;
    designer.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(freeArea().contains(designer.frameGeometry()));
}
