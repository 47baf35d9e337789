/*
 * Checks the message service that tests use in place of real boxes, and the German texts of Qt's
 * own buttons and menus. A ScriptedMessageService becomes the current service when it is built,
 * answers calls from its queue of expectations in order and records them in interactions(). What
 * does not match the script is reported as a test failure, at the call or, for expectations left
 * over, in the destructor. The tests therefore catch those failures on purpose, with
 * EXPECT_NONFATAL_FAILURE or with a FailureSpy that outlives the service.
 */
#include "platform/gui/message_service.h"
#include "platform/gui/qt_message_service.h"
#include "failure_spy.h"
#include "scripted_message_service.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <memory>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform::gui;
using telv::test::InteractionKind;
using telv::test::ScriptedMessageService;

using telv::test::FailureSpy;

TEST(ScriptedMessageService, AnswersBoxesInOrderAndRecordsThem)
{
    ScriptedMessageService service;
    // The calls can be chained, and their order is the order in which the boxes must come. The
    // second box names no answer because an information box asks nothing.
    service.expectBox("ACHTUNG!", "Datensatz löschen?", MessageAnswer::Yes)
        .expectBox("INFO!", "Gespeichert.");

    EXPECT_EQ(questionBox("ACHTUNG!", "Datensatz löschen?", MessageButtons::YesNo, MessageIcon::Warning),
              MessageAnswer::Yes);
    infoBox("INFO!", "Gespeichert.");

    ASSERT_EQ(service.interactions().size(), 2u);
    const auto& first = service.interactions()[0];
    EXPECT_EQ(first.kind, InteractionKind::Box);
    EXPECT_EQ(first.title, "ACHTUNG!");
    EXPECT_EQ(first.buttons, MessageButtons::YesNo);
    EXPECT_EQ(first.icon, MessageIcon::Warning);
    EXPECT_EQ(service.interactions()[1].icon, MessageIcon::Information);
}

TEST(ScriptedMessageService, UnexpectedBoxFailsTheTest)
{
    ScriptedMessageService service;
    // Starts as Yes, so the No checked below can come only from the call.
    MessageAnswer answer = MessageAnswer::Yes;
    EXPECT_NONFATAL_FAILURE(answer = questionBox("HINWEIS!", "Wirklich beenden?"), "unexpected message box");
    EXPECT_EQ(answer, MessageAnswer::No) << "an unexpected question is answered as if closed";
}

TEST(ScriptedMessageService, WrongTextFailsTheTest)
{
    ScriptedMessageService service;
    service.expectBox("INFO!", "Falsche Länge angegeben.");
    // The two texts differ only in "ä" and "ae": an umlaut spelled out does not count as the same
    // text.
    EXPECT_NONFATAL_FAILURE(infoBox("INFO!", "Falsche Laenge angegeben."), "box text");
}

TEST(ScriptedMessageService, AnswerThatIsNoButtonOfTheBoxFailsTheTest)
{
    ScriptedMessageService service;
    // The script accepts the answer without complaint here. The mismatch is reported when the box
    // comes and its buttons are known.
    service.expectBox("INFO!", "Fertig.", MessageAnswer::Yes);
    EXPECT_NONFATAL_FAILURE(infoBox("INFO!", "Fertig."), "not one of the box's buttons");
}

TEST(ScriptedMessageService, UnconsumedExpectationFailsTheTest)
{
    // The failure arises in the service's destructor, so the service needs a block of its own
    // inside the life of the spy. The results are copied out and checked after the spy is gone,
    // where it can no longer count these checks.
    int failures = 0;
    bool saysWhy = false;
    {
        FailureSpy spy;
        {
            ScriptedMessageService service;
            service.expectBox("INFO!", "Nie gezeigt.");
        }
        failures = spy.count();
        saysWhy = spy.contains("never came");
    }
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(saysWhy);
}

TEST(ScriptedMessageService, RestoresThePreviousServiceWhenDestroyed)
{
    // Services nest like a stack: each one puts back the service that was current when it was
    // built, so they must end in reverse order.
    MessageService* before = &MessageService::current();
    {
        ScriptedMessageService outer;
        {
            ScriptedMessageService inner;
            EXPECT_EQ(&MessageService::current(), &inner);
        }
        EXPECT_EQ(&MessageService::current(), &outer);
    }
    EXPECT_EQ(&MessageService::current(), before);
}

TEST(ScriptedMessageService, ChoosersAndDesktopOpensAreScriptedToo)
{
    ScriptedMessageService service;
    // An empty path stands for a chooser that was cancelled, and false makes the desktop's opening
    // fail.
    service.expectChooser("/daten/bild.png").expectChooser({}).expectOpen("/daten/logo.bmp", false);

    auto& current = MessageService::current();
    EXPECT_EQ(current.chooseFile({ChooserMode::OpenFile, "Bild", "/daten", "*.png;*.bmp"}), "/daten/bild.png");
    EXPECT_TRUE(current.chooseFile({ChooserMode::Folder, "Verzeichnisse", "/daten", {}}).isEmpty());
    EXPECT_FALSE(current.openWithDesktop("/daten/logo.bmp").ok());
    // Choosers and openings share one list with the boxes, in the order of the calls, so the
    // opening is entry 2.
    EXPECT_EQ(service.interactions()[1].chooserMode, ChooserMode::Folder);
    EXPECT_EQ(service.interactions()[2].text, "/daten/logo.bmp");
}

TEST(ScriptedMessageService, ModalDialogIsDrivenByTheScript)
{
    ScriptedMessageService service;
    QDialog dialog;
    dialog.setObjectName("dlgTest_VO");
    dialog.setWindowTitle(" A N R E D E ");
    // The dialog is recognised by its object name. The function runs during runModal and has to
    // close the dialog, as a user would.
    service.expectDialog("dlgTest_VO", [](QDialog& d) { d.accept(); });

    EXPECT_EQ(MessageService::current().runModal(dialog), QDialog::Accepted);
    EXPECT_EQ(service.interactions()[0].title, " A N R E D E ");
}

TEST(ScriptedMessageService, DialogLeftOpenByTheScriptFailsTheTest)
{
    ScriptedMessageService service;
    QDialog dialog;
    dialog.setObjectName("dlgTest_VO");
    service.expectDialog("dlgTest_VO", [](QDialog&) {});
    // Starts as Accepted, to show that a dialog left open really comes back as Rejected.
    int result = QDialog::Accepted;
    EXPECT_NONFATAL_FAILURE(result = MessageService::current().runModal(dialog), "left dialog dlgTest_VO open");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ScriptedMessageService, DialogOfAnotherClassThanScriptedFailsTheTest)
{
    // The object name matches but the dialog is a plain QDialog, so the script's function must not
    // get it as an OtherDialog. The spy looks for one message among whatever is reported, while
    // EXPECT_NONFATAL_FAILURE would insist on a single failure.
    struct OtherDialog : QDialog {};
    bool named = false;
    {
        FailureSpy spy;
        ScriptedMessageService service;
        QDialog dialog;
        dialog.setObjectName("dlgTest_VO");
        service.expectDialog<OtherDialog>("dlgTest_VO", [](OtherDialog& d) { d.accept(); });
        MessageService::current().runModal(dialog);
        named = spy.contains("dlgTest_VO is not of the class the script drives");
    }
    EXPECT_TRUE(named);
}

// No scripted service is built here, yet the call has to return with a failure, since nobody is
// there to click the box away.
TEST(ScriptedMessageService, BoxWithoutAScriptOfTheTestFailsInsteadOfWaiting)
{
    EXPECT_NONFATAL_FAILURE(infoBox("INFO!", "Niemand antwortet."), "unexpected message box");
}

TEST(QtTexts, QuestionsAndTheEditMenuAreGerman)
{
    // The box is built but never shown, so its buttons can be read without a script.
    const auto box = QtMessageService::makeBox({"ACHTUNG!", "Alle Reorganisieren?", MessageButtons::YesNo, MessageIcon::Question},
                                               nullptr);
    QStringList buttons;
    for (QAbstractButton* button : box->buttons())
        buttons << button->text().remove(QLatin1Char('&'));
    // The order of the buttons depends on the desktop's style, so they are sorted before the
    // comparison. The & that marks a shortcut letter is removed first.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Ja", "Nein"}));

    QLineEdit edit;
    // createStandardContextMenu leaves the menu to its caller, hence the unique_ptr. The entries
    // are cut at the tab, after which Qt puts the shortcut.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(entries.contains("Rückgängig")) << entries.join(", ").toStdString();
    EXPECT_TRUE(entries.contains("Einfügen")) << entries.join(", ").toStdString();
}
