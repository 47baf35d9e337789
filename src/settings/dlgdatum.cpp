/*
 * Shows today's date and turns the user's answer into the dialog result: done(1) for right,
 * done(0) for wrong. The constructor fills and colours the date label, makes PSHOK the default
 * button and centres the dialog.
 */
#include "settings/dlgdatum.h"

#include "admin/global_text.h"
#include "platform/gui/message_service.h"
#include "shell/form_colors.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

DLGDATUM::DLGDATUM(QWidget* owner)
    : DLGDATUM_VO(owner)
{
    bindCommands<DLGDATUM>({{"PSHOK", &DLGDATUM::PSHOK}, {"PSHABBRUCH", &DLGDATUM::PSHABBRUCH}});
    auto* date = control<QLabel>(QStringLiteral("SLEDATUM"));
    date->setAlignment(Qt::AlignCenter);
    date->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    FormColors::setBackground(date, QColor(255, 255, 192));
    FormColors::setText(date, QColor(0, 0, 160));
    setWindowTitle(globalText("LANGTITEL"));
    auto* ok = control<QPushButton>(QStringLiteral("PSHOK"));
    // Default button and focus together let the Enter key confirm the date.
    ok->setDefault(true);
    ok->setFocus();
    CENTER();
}

void DLGDATUM::PSHOK()
{
    done(1);
}

void DLGDATUM::PSHABBRUCH()
{
    platform::gui::infoBox(QStringLiteral("INFO!"),
                           QStringLiteral("Berichtigen Sie die das Datum und evtl.\r\ndie Zeiteinstellung unter Windows."));
    done(0);
}

// Halves the difference between the reference size and the dialog's: an owner of 800 x 600 and a
// dialog of 360 x 164 give (220, 218). For a top-level dialog whose owner's client area starts at
// (100, 50) on the screen, that becomes (320, 268).
void DLGDATUM::CENTER()
{
    QWidget* owner = parentWidget();
    QSize reference;
    if (owner) {
        // An owner smaller than the dialog in either direction is restored first; its size is read
        // only afterwards.
        if (owner->width() < width() || owner->height() < height())
            owner->showNormal();
        reference = owner->size();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        reference = screen->size();
    }
    // A child of its owner is placed in the owner's coordinates, a top-level window on the screen.
    QPoint origin((reference.width() - width()) / 2, (reference.height() - height()) / 2);
    if (owner && isWindow())
        origin = owner->mapToGlobal(origin);
    move(origin);
}
