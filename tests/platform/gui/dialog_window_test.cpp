/*
 * Builds dialogs from one shared form description and checks what comes out: position, modality,
 * fonts, and a control supplied by a factory. The same description serves dialogs with and without
 * an owner, because an owner changes where the dialog opens. One separate test covers the badge
 * icon's sizes and colour.
 */
#include "platform/gui/badge_icon.h"
#include "platform/gui/dialog_window.h"
#include "platform/gui/form_builder.h"

#include <QLabel>
#include <QPainter>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace platform::gui;

namespace {

// A custom-painted control: a green square.
class Swatch : public QFrame {
public:
    using QFrame::QFrame;

protected:
    // Does not call QFrame's painting, so the frame set by kBorder shows in frameShape() but is
    // not drawn.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::green); }
};

const FormSpec& modelessSpec()
{
    static const FormSpec spec{"dlgModeless_VO", "Fortschritt", {92, 125}, {120, 60}, {"MS Shell Dlg", 8}, {
        {100, "SWATCH", Ctl::Custom, "", {4, 4}, {20, 16}, {}, kBorder, {}, [](QWidget* p) -> QWidget* { return new Swatch(p); }},
        {101, "LVLISTE", Ctl::ListView, "", {30, 4}, {80, 40}},
        {102, "TXTFETT", Ctl::FixedText, "fett", {4, 30}, {20, 10}, {}, kStyleNone, {"", 12}}}};
    return spec;
}

class ModelessTestDialog : public ModelessDialog {
public:
    ModelessTestDialog() : ModelessDialog(modelessSpec(), nullptr) {}
};

} // namespace

TEST(DialogWindow, ModelessDialogStandsAtItsPositionAndIsNotModal)
{
    ModelessTestDialog dialog;
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(dialog.pos(), DialogUnits::of(dialog.font()).toPixels({92, 125}, {}).topLeft());
}

TEST(DialogWindow, CustomControlComesFromItsFactoryAndPaintsItself)
{
    ModelessTestDialog dialog;
    // The name is found although its case differs from the description's; the cast below proves
    // that the widget came from the factory.
    auto* swatch = dialog.control<QFrame>("swatch");
    ASSERT_NE(dynamic_cast<Swatch*>(swatch), nullptr);
    EXPECT_EQ(swatch->frameShape(), QFrame::Panel);
    EXPECT_EQ(swatch->grab().toImage().pixelColor(10, 10), QColor(Qt::green));
}

TEST(DialogWindow, ListViewAndControlFont)
{
    ModelessTestDialog dialog;
    EXPECT_FALSE(dialog.control<QTreeWidget>("LVLISTE")->rootIsDecorated());
    EXPECT_EQ(dialog.control<QLabel>("TXTFETT")->font().pointSize(), 12);
    EXPECT_EQ(dialog.font().pointSize(), 8);
}

TEST(BadgeIcon, HasTheLargeAndTheSmallSize)
{
    const QIcon icon = makeBadgeIcon("K", Qt::blue);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(32, 32), QSize(16, 16)}));
    EXPECT_EQ(icon.pixmap(32, 32).toImage().pixelColor(3, 16), QColor(Qt::blue));
}

namespace {

class OwnedDialog : public ModalDialog {
public:
    explicit OwnedDialog(QWidget* owner) : ModalDialog(modelessSpec(), owner) {}
};

class OwnedModeless : public ModelessDialog {
public:
    explicit OwnedModeless(QWidget* owner) : ModelessDialog(modelessSpec(), owner) {}
};

} // namespace

TEST(DialogWindow, OpensCentredOnTheFirstOwnerThatIsShown)
{
    QWidget main;
    main.setGeometry(400, 300, 600, 400);
    main.show();
    OwnedDialog hidden(&main);   // a dialog that prints at once and is never shown
    // Its direct owner is hidden, so the search has to go one step further, to `main`.
    OwnedDialog options(&hidden);
    options.show();
    // The distance is |dx| + |dy| in pixels: 7 across and 5 down still passes.
    EXPECT_LE((options.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 12);
    // With a visible owner the description's position {92, 125} gives way to centring.
    OwnedModeless beside(&main);
    beside.show();
    EXPECT_LE((beside.frameGeometry().center() - main.frameGeometry().center()).manhattanLength(), 12);
}
