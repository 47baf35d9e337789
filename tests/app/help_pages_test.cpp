// "?" shows a German help page of the window's own in every window that has one, on every page of
// the data windows, in the program's help display: on a desktop without a web browser too.
#include "installed_data_folder.h"

#include "admin/ddlgdatenpfadbewegen.h"
#include "admin/ddlgdatensicherung.h"
#include "admin/ddlguserverw.h"
#include "admin/program_folders.h"
#include "articles/dlgartikelangleich.h"
#include "articles/dlgmwstartikel.h"
#include "articles/dtadlgeinheit.h"
#include "articles/dtadlgmwst.h"
#include "articles/dtamietartikel.h"
#include "customers/dlgdtaanrede.h"
#include "customers/dtadlgkun_suche_neu.h"
#include "customers/dtadlgkunsuche.h"
#include "customers/dtakunden.h"
#include "db/base/retrypause.h"
#include "db/database/database.h"
#include "dunning/dtadlgfeiertage.h"
#include "dunning/dtadlgmahneinstell.h"
#include "dunning/dtadlgmahninkasso.h"
#include "dunning/dtadlgmahnneu.h"
#include "exchange/dlgexport.h"
#include "exchange/dlgimport.h"
#include "invoices/dlgdtarechbem.h"
#include "invoices/dlgrech_info.h"
#include "invoices/dlgrechdel.h"
#include "invoices/dtarechverw.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/help_viewer.h"
#include "platform/gui/message_service.h"
#include "settings/dlgdtakopffuss.h"
#include "settings/dlgdtasysdbf.h"
#include "shell/data_window.h"
#include "shell/dtadlgbestaetigung.h"
#include "shell/winshell.h"
#include "tools/demo_data.h"
#include "update/ddlgtelv_update_altver.h"
#include "util/global_store.h"
#include "util/pick_fillers.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using platform::gui::HelpViewer;

namespace {

// A user who confirms nothing: every box is closed, every chooser and dialog cancelled, and no
// program of the desktop opens a file (as on a desktop without a web browser).
class ClosingUser : public platform::gui::MessageService {
public:
    // install() hands back the service that was active before, which is kept for the destructor.
    // From here on the program's boxes, choosers and modal dialogs arrive at this object.
    ClosingUser() : m_previous(install(this)) {}
    // Puts the former service back, so objects of this kind must end in the reverse order of their
    // creation.
    ~ClosingUser() override { install(m_previous); }

    // Picks the answer that agrees to nothing: a box with only OK gets Ok, a Yes/No box gets No,
    // and every other set of buttons gets Cancel.
    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override
    {
        // Kept so that a failed check can print which message came up instead of the help page.
        boxes << box.title + QStringLiteral(": ") + box.text;
        return box.buttons == platform::gui::MessageButtons::Ok ? platform::gui::MessageAnswer::Ok
               : box.buttons == platform::gui::MessageButtons::YesNo ? platform::gui::MessageAnswer::No
                                                                     : platform::gui::MessageAnswer::Cancel;
    }
    QString chooseFile(const platform::gui::FileChooserRequest&) override { return {}; }
    platform::Status openWithDesktop(const QString& path) override
    {
        // The failure is deliberate: a help page handed to the desktop would not appear, so the
        // test passes only when the program displays it itself.
        return platform::makeError(platform::ErrorCode::Unsupported, "no program opens this file", path.toStdString());
    }
    // Returns at once without showing the dialog; a real modal loop would wait for a user and
    // block the test.
    int runModal(QDialog&) override { return QDialog::Rejected; }

    QStringList boxes;

private:
    platform::gui::MessageService* m_previous;
};

struct HelpWindow {
    const char* name;
    // A function, because the windows take different constructor arguments; the caller owns the
    // result.
    std::function<QWidget*(WINSHELL&)> make;
};

// Serves windows that can be constructed from the shell alone. Those that need further arguments
// get a lambda of their own in the test's table.
template <class Window>
HelpWindow window(const char* name)
{
    return {name, [](WINSHELL& shell) -> QWidget* { return new Window(&shell); }};
}

// The order of the members matters: folder exists before the constructor body fills it, and user
// is destroyed before folder, so the former message service is back when the data folder goes.
class HelpPages : public ::testing::Test {
protected:
    HelpPages()
    {
        SETGLOBAL("DBF", platform::runtime::Value::text(folder.data().withSeparator()));
        SETGLOBAL("USER", platform::runtime::Value::text("KASSE1"));
        SETGLOBAL("RECHTE", platform::runtime::Value::number(1));
        SETGLOBAL("LANGTITEL", platform::runtime::Value::text("Telv-Zezedazo"));
        db::registerPickFillers(PickFillers::standard());
        // The replacement ignores the duration, so a database retry does not cost the test real
        // time.
        m_sleeper = db::RetryPause::install([](std::chrono::milliseconds) {});
        const platform::Status filled = tools::DemoData::fill(QString::fromStdString(folder.data().withSeparator()),
                                                              QString::fromStdString(folder.data().withSeparator() + "Bilder/"));
        // EXPECT and not ASSERT, because a fatal check returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(filled) << (filled ? std::string() : filled.error().message);
        // The help folder beside the program, as the build puts it there.
        m_help = QString::fromStdString(programFolder()) + QStringLiteral("hilfe/");
        // Leftovers of an aborted run must go first, since QFile::copy does not overwrite an
        // existing file and would leave the old page in place.
        QDir(m_help).removeRecursively();
        QDir().mkpath(m_help);
        for (const QString& page : QDir(QStringLiteral(TELV_SOURCE_DIR "/resources/help")).entryList(QDir::Files))
            QFile::copy(QStringLiteral(TELV_SOURCE_DIR "/resources/help/") + page, m_help + page);
    }
    ~HelpPages() override
    {
        QDir(m_help).removeRecursively();
        db::RetryPause::install(m_sleeper);
        AXITGLOBAL();
    }

    // The page the window's help display shows: the topic's own one, not the contents.
    void expectOwnPage(QWidget& window, const QString& where)
    {
        const HelpViewer* viewer = HelpViewer::of(&window);
        // Ends only this helper, before the null pointer is used; the test itself goes on with the
        // next page or window.
        ASSERT_NE(viewer, nullptr) << where.toStdString() << ": no help display; boxes: "
                                   << user.boxes.join(QStringLiteral(" | ")).toStdString();
        const QFileInfo page(viewer->page());
        // absolutePath() has no slash at its end while m_help does, so one is added before
        // comparing.
        EXPECT_EQ(page.absolutePath() + QLatin1Char('/'), m_help) << where.toStdString();
        EXPECT_NE(page.fileName(), QStringLiteral("index.html")) << where.toStdString() << " has no page of its own";
        EXPECT_FALSE(viewer->title().isEmpty()) << where.toStdString();
        // Collects repeats as well; the test removes them before it counts.
        shown << page.fileName();
    }

    telv::test::InstalledDataFolder folder;
    ClosingUser user;
    QString m_help;
    QStringList shown;

private:
    db::RetryPause::Sleeper m_sleeper;
};

} // namespace

TEST_F(HelpPages, EveryWindowWithHelpShowsItsOwnPage)
{
    WINSHELL shell;
    const std::vector<HelpWindow> windows{
        window<DTAKUNDEN>("Kunden"), window<DTAMIETARTIKEL>("Artikel"), window<DTAMIET_AUFT>("Aufträge"),
        window<DTARECHVERW>("Rechnungen"), window<DTADLGMWST>("MwSt"), window<DTADLGEINHEIT>("Einheiten"),
        window<DLGDTAANREDE>("Anreden"), window<DTADLGFEIERTAGE>("Feiertage"), window<DLGDTARECHBEM>("Zahlungsbemerkung"),
        window<DTADLGKUN_SUCHE_NEU>("Kundenschnelleingabe"), window<DLGARTIKELANGLEICH>("Preisangleich"),
        window<DLGMWSTARTIKEL>("MwSt-Austausch"), window<DLGRECH_INFO>("Umsatz"), window<DTADLGMAHNNEU>("Mahneingänge"),
        window<DTADLGMAHNEINSTELL>("Mahntexte"), window<DTADLGMAHNINKASSO>("Inkasso"), window<DLGDTASYSDBF>("Grundwerte"),
        window<DLGDTAKOPFFUSS>("Kopf und Fuß"), window<DDLGDATENSICHERUNG>("Datensicherung"), window<DLGIMPORT>("Import"),
        window<DLGEXPORT>("Export"), window<DDLGTELV_UPDATE_ALTVER>("Übernahme"),
        {"Kundensuche", [](WINSHELL& s) -> QWidget* { return new DTADLGKUNSUCHE(&s); }},
        {"Altrechnungen", [](WINSHELL& s) -> QWidget* { return new DLGRECHDEL(&s, QStringLiteral("Altrechnungen")); }},
        {"Bestätigung", [](WINSHELL& s) -> QWidget* { return new DTADLGBESTAETIGUNG(&s, QStringLiteral("000000001"), 1); }},
        {"Datenpfad", [](WINSHELL& s) -> QWidget* { return new DDLGDATENPFADBEWEGEN(&s, QStringLiteral("DBF")); }},
        {"Benutzer", [](WINSHELL& s) -> QWidget* { return new DDLGUSERVERW(&s); }},
    };
    for (const HelpWindow& entry : windows) {
        // Adds the window's name to failures inside the loop, also to those without a text of
        // their own, such as a missing button.
        SCOPED_TRACE(entry.name);
        QWidget* made = entry.make(shell);
        made->show();
        // A window with pages is asked once per page, because the topic may change with the page;
        // any other window is asked once, through its button.
        if (auto* data = dynamic_cast<DataWindow*>(made)) {
            for (int page = 0; page < data->pages().count(); ++page) {
                data->pages().select(page);
                data->PSHHILFE();
                // Pages count from 0 but are reported from 1, so the first one of the customer
                // window reads "Kunden, Seite 1".
                expectOwnPage(*made, QStringLiteral("%1, Seite %2").arg(QString::fromUtf8(entry.name)).arg(page + 1));
            }
        } else {
            auto* button = made->findChild<QPushButton*>(QStringLiteral("PSHHILFE"));
            ASSERT_NE(button, nullptr);
            button->click();
            expectOwnPage(*made, QString::fromUtf8(entry.name));
        }
        // Each window goes before the next is made and while the shell it was given still exists.
        made->close();
        delete made;
    }
    shown.removeDuplicates();
    // The table has 27 windows, so 28 different pages can be reached only if some data window
    // shows different help on different pages.
    EXPECT_GE(shown.size(), 28);

    // The main window's help is the contents, which lead to every page.
    ASSERT_TRUE(shell.runCommand(QStringLiteral("HILFE")));
    ASSERT_NE(HelpViewer::of(&shell), nullptr);
    EXPECT_EQ(QFileInfo(HelpViewer::of(&shell)->page()).fileName(), QStringLiteral("index.html"));
    QFile contents(m_help + QStringLiteral("index.html"));
    ASSERT_TRUE(contents.open(QIODevice::ReadOnly));
    const QString index = QString::fromUtf8(contents.readAll());
    // Spaces are encoded as in a link: a page "a b.html" is looked up as href="a%20b.html without
    // the closing quote, so a link with an anchor behind the name counts too.
    for (const QString& page : shown)
        EXPECT_TRUE(index.contains(QStringLiteral("href=\"") + QString(page).replace(QLatin1Char(' '), QStringLiteral("%20"))))
            << page.toStdString() << " is not in the contents";
}
