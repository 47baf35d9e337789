/*
 * Shows the about window with memory, paths, user, user count and version. The constructor
 * prepares the controls, SHOW reads the values afresh and then runs the dialog, and PSHOK ends it.
 * Enter is kept from closing it both at the button and in keyPressEvent.
 */
#include "shell/dlgabout.h"

#include "db/base/stationslot.h"
#include "shell/system_memory.h"
#include "admin/global_text.h"
#include "util/version.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>

DLGABOUT::DLGABOUT(QWidget* owner)
    : DLGABOUT_VO(owner)
{
    bindCommands<DLGABOUT>({{"PSHOK", &DLGABOUT::PSHOK}});
    // Enter does nothing in this window, not even on its button.
    setDefaultCommand(QString());
    auto* ok = control<QPushButton>(QStringLiteral("PSHOK"));
    // An auto-default button in a Qt dialog answers Enter when it has the focus; with this off,
    // the space bar still presses it.
    ok->setAutoDefault(false);
    ok->setFocus();
    for (const char* name : {"TXTUSER", "TXTSPEICHER", "TXTMELD", "TXTRESOURCEN", "TXTPFAD", "TXTPFAD1"}) {
        auto* value = control<QLabel>(QString::fromLatin1(name));
        // Changes a copy of the label's own palette, so its other colours stay.
        QPalette palette = value->palette();
        palette.setColor(QPalette::WindowText, Qt::darkBlue);
        value->setPalette(palette);
    }
}

void DLGABOUT::SHOW()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const SystemMemory memory = readSystemMemory();
    // German grouping whatever the system's language: 2048000 is shown as 2.048.000 KB.
    control<QLabel>(QStringLiteral("TXTSPEICHER"))->setText(german.toString(memory.availableBytes / 1024) + QStringLiteral(" KB"));
    control<QLabel>(QStringLiteral("TXTRESOURCEN"))->setText(QString::number(memory.availablePercent()) + QStringLiteral("% frei"));
    control<QLabel>(QStringLiteral("TXTPFAD"))->setText(globalText("DBF"));
    control<QLabel>(QStringLiteral("TXTPFAD1"))->setText(globalText("BILDER"));
    control<QLabel>(QStringLiteral("TXTUSER"))->setText(globalText("USER"));
    control<QLabel>(QStringLiteral("TXTMELD"))->setText(QString::number(USERANZAHL()));
    control<QLabel>(QStringLiteral("TXT6"))->setText(QStringLiteral("Version: ") + QString::fromStdString(ZADODEDUROZU_EXE_VERSION()).trimmed());
    // The labels are filled before this, as the modal run holds SHOW until the dialog ends.
    runModal();
}

void DLGABOUT::PSHOK()
{
    accept();
}

void DLGABOUT::keyPressEvent(QKeyEvent* event)
{
    // Covers the main Enter key and the one on the keypad; accepting the event stops it here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    DLGABOUT_VO::keyPressEvent(event);
}
