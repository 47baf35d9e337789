// A form shown larger than it was laid out: its grid takes the room, what lies beyond it moves.
#include "platform/gui/form_builder.h"
#include "platform/gui/form_stretch.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace platform::gui;

namespace {

// The cases of one table are together the controls of one form, so adding or moving a case can
// change the place that others should get.
struct StretchCase {
    const char* what;
    FormStretch::Control control;
    QRect expected;
};

// Keeps the order of the cases, because placeFor names a control by its index and the loops use
// the same index to find the expected place.
std::vector<FormStretch::Control> controlsOf(const std::vector<StretchCase>& cases)
{
    std::vector<FormStretch::Control> controls;
    for (const StretchCase& c : cases)
        controls.push_back(c.control);
    return controls;
}

} // namespace

TEST(FormStretch, TheGridGrowsAndWhatLiesBeyondItMoves)
{
    // A 400 x 300 form shown at 500 x 350.
    const std::vector<StretchCase> cases{
        {"the grid", {{10, 10, 300, 200}, true}, {10, 10, 400, 250}},
        {"a button alone under the grid's right half", {{250, 220, 60, 20}}, {350, 270, 60, 20}},
        {"a row of buttons under the grid", {{10, 250, 60, 20}}, {10, 300, 60, 20}},
        {"the same row under the right half", {{250, 250, 60, 20}}, {250, 300, 60, 20}},
        {"a field beside the grid's upper half", {{320, 10, 70, 20}}, {420, 10, 70, 20}},
        {"a button beside the grid's lower half", {{320, 180, 70, 20}}, {420, 230, 70, 20}},
        {"a text beside the grid above a button", {{320, 40, 70, 100}, true}, {420, 40, 70, 150}},
        {"the frame around the grid", {{5, 5, 310, 210}, false, true}, {5, 5, 410, 260}},
    };
    // The form gains 100 across and 50 down, and the grid takes both: 300 x 200 becomes 400 x 250.
    // The button at (250, 220) is alone in its row and moves by both amounts. The one at (250,
    // 250) shares its row with the button at x = 10, so the two move down by 50 and keep their
    // distance.
    const std::vector<FormStretch::Control> controls = controlsOf(cases);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(FormStretch::placeFor(controls, i, {400, 300}, {500, 350}), cases[i].expected) << cases[i].what;
        // At its own size, or smaller, the form stays as laid out.
        EXPECT_EQ(FormStretch::placeFor(controls, i, {400, 300}, {380, 300}), cases[i].control.place) << cases[i].what;
    }
}

// The width stays at 400 and the height gains 100, so no left edge changes. The text grows from 50
// to 150 and pushes the label from y = 70 to 170. The button under both moves by 100 once, not
// once for the text and again for the grid.
TEST(FormStretch, ATextGrowsAndWhatStandsUnderItInItsColumnMoves)
{
    const std::vector<StretchCase> cases{
        {"the grid", {{120, 10, 270, 250}, true}, {120, 10, 270, 350}},
        {"a text beside it", {{10, 10, 100, 50}, true}, {10, 10, 100, 150}},
        {"a label under the text", {{10, 70, 100, 20}}, {10, 170, 100, 20}},
        {"a button under both", {{10, 270, 100, 20}}, {10, 370, 100, 20}},
    };
    const std::vector<FormStretch::Control> controls = controlsOf(cases);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(FormStretch::placeFor(controls, i, {400, 300}, {400, 400}), cases[i].expected) << cases[i].what;
}

namespace {

const FormSpec& listSpec()
{
    // The list lies inside the frame, and the button starts at y = 102, below the frame's bottom
    // at 2 + 96 = 98.
    static const FormSpec spec{"dlgListe_VO", "Liste", {0, 0}, {200, 120}, {"MS Shell Dlg", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, "Liste", {2, 2}, {196, 96}},
        {101, "LVLISTE", Ctl::ListView, "", {6, 12}, {188, 82}},
        {102, "PSHENDE", Ctl::Button, "Schließen", {146, 102}, {50, 14}},
    }};
    return spec;
}

} // namespace

TEST(FormStretch, FollowsTheFormsSizeOnceShown)
{
    QWidget form;
    FormBuilder::build(listSpec(), &form);
    // Growth is measured from the size fitTexts returns, so install and the resizes below must use
    // this same value.
    const QSize designed = FormBuilder::fitTexts(&form, FormBuilder::toPixels(listSpec().size));
    FormStretch::install(form, designed);
    auto* list = form.findChild<QTreeWidget*>(QStringLiteral("LVLISTE"));
    auto* frame = form.findChild<QWidget*>(QStringLiteral("GROUPBOX1"));
    auto* button = form.findChild<QWidget*>(QStringLiteral("PSHENDE"));
    const QRect listBefore = list->geometry();
    const QRect frameBefore = frame->geometry();
    const QRect buttonBefore = button->geometry();
    form.resize(designed);
    form.show();
    form.resize(designed + QSize(100, 80));
    EXPECT_EQ(list->geometry(), listBefore.adjusted(0, 0, 100, 80));
    EXPECT_EQ(frame->geometry(), frameBefore.adjusted(0, 0, 100, 80));
    EXPECT_EQ(button->geometry(), buttonBefore.translated(100, 80));
    // Going back must restore the places exactly; shifts added up from one resize to the next
    // could drift.
    form.resize(designed);
    EXPECT_EQ(list->geometry(), listBefore);
    EXPECT_EQ(button->geometry(), buttonBefore);
}
