/*
 * Runs a form description through FormBuilder and the dialog classes and checks the widgets, their
 * sizes and their commands. Looking up a control or binding a command by a wrong name is reported
 * as a test failure, so those tests catch the expected failures instead of letting them count. The
 * modal run needs no user, because a scripted message service takes the dialog over. A short test
 * of ListBox ends the file.
 */
#include "platform/gui/dialog_window.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/form_builder.h"
#include "failure_spy.h"
#include "scripted_message_service.h"

#include <QLabel>
#include "platform/gui/list_box.h"
#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform::gui;

namespace {

const FormSpec& testSpec()
{
    static const FormSpec spec{"dlgTest_VO", "Dialog Caption", {5, 16}, {160, 100}, {"MS Shell Dlg", 8}, {
        {100, "TXTNAME", Ctl::FixedText, "Name:", {4, 8}, {40, 12}},
        {101, "SLENAME", Ctl::Edit, "", {48, 8}, {100, 12}, "Name eingeben"},
        {102, "LSTWERTE", Ctl::ListBox, "", {4, 24}, {100, 50}, {}, kSorted | kAlwaysVScroll},
        {103, "pshOK", Ctl::Button, "&OK", {4, 84}, {40, 12}, "Auswahl bestätigen"},
        {104, "pshAbbruch", Ctl::Button, "&Abbruch", {100, 84}, {40, 12}},
    }};
    return spec;
}

class TestDialog : public ModalDialog {
public:
    explicit TestDialog(bool misspell = false) : ModalDialog(testSpec(), nullptr)
    {
        // The wrong name breaks two rules at once: pshOKK has no button, and pshOK is left without
        // a command.
        if (misspell)
            bindCommands<TestDialog>({{"pshOKK", &TestDialog::pshOK}, {"pshAbbruch", &TestDialog::pshAbbruch}});
        else
            bindCommands<TestDialog>({{"pshOK", &TestDialog::pshOK}, {"pshAbbruch", &TestDialog::pshAbbruch}});
    }
    void pshOK() { ++okClicks; accept(); }
    void pshAbbruch() { reject(); }
    int okClicks = 0;
};

} // namespace

TEST(FormBuilder, PlacesControlsInDialogUnitsOfTheFormsFont)
{
    TestDialog dialog;
    auto* edit = dialog.control<FieldEdit>("SLENAME");
    ASSERT_NE(edit, nullptr);
    const DialogUnits units = DialogUnits::of(dialog.font());
    // kUnitX and kUnitY are lower bounds, so the expected pixels have to be computed with the
    // units of this font.
    EXPECT_GE(units.x, FormBuilder::kUnitX);
    EXPECT_GE(units.y, FormBuilder::kUnitY);
    EXPECT_EQ(edit->geometry(), units.toPixels({48, 8}, {100, 12}));
    EXPECT_EQ(edit->toolTip(), "Name eingeben");
    EXPECT_EQ(dialog.size(), units.toPixels({160, 100}));
    EXPECT_EQ(dialog.objectName(), "dlgTest_VO");
    EXPECT_EQ(dialog.windowTitle(), "Dialog Caption");
    EXPECT_EQ(dialog.font().pointSize(), 8);
}

TEST(FormBuilder, ControlsGrowToTheirWholeTextAndTheDialogWithThem)
{
    // In dialog units an average character is about four wide, so 20 units hold about five
    // characters and all three controls have to grow.
    static const FormSpec narrow{"dlgEng_VO", "Eng", {0, 0}, {60, 30}, {"MS Shell Dlg", 8}, {
        {100, "TXTLANG", Ctl::FixedText, "Passwort wiederholen:", {4, 4}, {20, 8}},
        {101, "CHKLANG", Ctl::CheckBox, "Automatisch anmelden", {4, 14}, {20, 8}},
        {102, "PSHLANG", Ctl::Button, "Übernehmen und schließen", {30, 4}, {20, 8}},
    }};
    QDialog form;
    const FormControls controls = FormBuilder::build(narrow, &form);
    for (const char* name : {"TXTLANG", "CHKLANG", "PSHLANG"}) {
        QWidget* control = controls.find(QString::fromLatin1(name));
        const QSize room = FormBuilder::textRoom(control);
        EXPECT_GE(control->width(), room.width()) << name;
        EXPECT_GE(control->height(), room.height()) << name;
    }
    // Starts from the described 60 by 30 units and returns the size that the grown controls need.
    const QSize size = FormBuilder::fitTexts(&form, DialogUnits::of(form.font()).toPixels(narrow.size));
    const QWidget* button = controls.find(QStringLiteral("PSHLANG"));
    // Qt's right() is left + width - 1, so a greater dialog width means that the button's last
    // pixel column is inside.
    EXPECT_GT(size.width(), button->geometry().right());
    EXPECT_GT(size.height(), controls.find(QStringLiteral("CHKLANG"))->geometry().bottom());
}

TEST(FormBuilder, FindsControlsWithoutRegardToCase)
{
    TestDialog dialog;
    EXPECT_EQ(dialog.control<QPushButton>("PSHOK"), dialog.control<QPushButton>("pshok"));
    EXPECT_EQ(dialog.control<QPushButton>("PSHOK")->text(), "&OK");
    EXPECT_TRUE(dialog.control<ListBox>("lstWerte")->isSortingEnabled());
    EXPECT_EQ(dialog.control<ListBox>("lstWerte")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST(FormBuilder, UnknownOrMistypedControlIsAProgrammerError)
{
    TestDialog dialog;
    // Starts out non-null, so that the null check below proves what control() returned.
    QWidget* missing = &dialog;
    EXPECT_NONFATAL_FAILURE(missing = dialog.control<QWidget>("SLEVORNAME"), "no control named SLEVORNAME");
    EXPECT_EQ(missing, nullptr);
    QPushButton* wrongType = nullptr;
    EXPECT_NONFATAL_FAILURE(wrongType = dialog.control<QPushButton>("TXTNAME"), "control TXTNAME is no QPushButton");
    EXPECT_EQ(wrongType, nullptr);
}

TEST(FormBuilder, ButtonsCallTheirCommands)
{
    TestDialog dialog;
    dialog.control<QPushButton>("pshOK")->click();
    EXPECT_EQ(dialog.okClicks, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(FormBuilder, MisspeltCommandNameFailsAtConstruction)
{
    int failures = 0;
    bool namesCommand = false;
    bool namesButton = false;
    {
        // The spy must exist before the dialog, which reports from its constructor; the results
        // are copied out so that the expectations run after the spy has gone.
        telv::test::FailureSpy spy;
        TestDialog dialog(true);
        failures = spy.count();
        namesCommand = spy.contains("command pshOKK has no button");
        namesButton = spy.contains("button pshOK has no command");
    }
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(namesCommand);
    EXPECT_TRUE(namesButton);
}

TEST(FormBuilder, ModalDialogRunsThroughTheMessageService)
{
    telv::test::ScriptedMessageService service;
    TestDialog dialog;
    // Scripted before runModal, under the dialog's object name; the click accepts the dialog,
    // which ends the run with Accepted.
    service.expectDialog("dlgTest_VO", [](QDialog& d) {
        static_cast<TestDialog&>(d).control<QPushButton>("pshOK")->click();
    });
    EXPECT_EQ(dialog.runModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.okClicks, 1);
}

TEST(ListBox, LinesCarryTheirValues)
{
    ListBox list;
    list.addLine("Bonus-Stufe  2.-", "B2");
    list.addLine("Bonus-Stufe  1.-", "B1");
    EXPECT_FALSE(list.selectedValue().has_value());
    // Rows count from 0 in the order added: this list is not sorted, or row 1 would be B2.
    list.setCurrentRow(1);
    EXPECT_EQ(list.selectedValue(), "B1");
}
