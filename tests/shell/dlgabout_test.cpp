/*
 * Opens the about dialog through a scripted message service and checks the texts it shows and its
 * reaction to two keys. The box and the dialog are announced before SHOW(), the checks run in the
 * dialog's callback, and verify() follows at the end.
 */
#include "shell/dlgabout.h"

#include "scripted_message_service.h"
#include "util/global_store.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using platform::runtime::Value;
using telv::test::ScriptedMessageService;

TEST(DlgAbout, ShowsVersionUserAndFoldersEnterDoesNothingEscapeCloses)
{
    // The trailing slash matters, because the box expected below names /daten/SYS.DBF, which is
    // this value followed directly by the file name.
    SETGLOBAL("DBF", Value::text("/daten/"));
    SETGLOBAL("BILDER", Value::text("/bilder/"));
    SETGLOBAL("USER", Value::text("KASSE1"));
    ScriptedMessageService messages;
    messages.expectBox("Init(...) CLASS dbGrundServer",
                       "Die Datei >/daten/SYS.DBF< wurde nicht gefunden!\r\nÜberprüfen Sie die INI-Datei.");
    messages.expectDialog("dlgAbout_VO", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Programminfo");
        EXPECT_EQ(dialog.findChild<QLabel*>("TXT6")->text(), "Version: 05.01.01");
        EXPECT_EQ(dialog.findChild<QLabel*>("TXTUSER")->text(), "KASSE1");
        EXPECT_EQ(dialog.findChild<QLabel*>("TXTPFAD")->text(), "/daten/");
        EXPECT_EQ(dialog.findChild<QLabel*>("TXTPFAD1")->text(), "/bilder/");
        EXPECT_EQ(dialog.findChild<QLabel*>("TXTMELD")->text(), "0");
        EXPECT_TRUE(dialog.findChild<QLabel*>("TXTSPEICHER")->text().endsWith(" KB"));
        // Return is tried first, since after Escape no visible dialog would be left to try it on.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    DLGABOUT about(nullptr);
    about.SHOW();
    messages.verify();
    AXITGLOBAL();
}
