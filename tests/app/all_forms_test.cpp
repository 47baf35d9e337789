// Builds every form of the program and checks that no label, check box, button or group box cuts
// its text: the whole text fits inside the control, the control inside the form, and no other
// control lies over the text. CTest runs these tests at the default scale and at 125 %. Each form
// is written as a screenshot.
#include "form_list.h"
#include "keyboard.h"

#include "scripted_message_service.h"
#include "shell/dlgabout.h"
#include "temp_data_folder.h"
#include "util/global_store.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

using telv::test::FormEntry;

// The text as it is drawn, without the ampersands that mark a mnemonic letter. A doubled ampersand
// stands for a real one, so it is parked as \x01 while the single ones are removed: "&Open &&
// Close" becomes "Open & Close".
QString visibleText(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A pixel ratio of 1.25 gives 125. It goes into the screenshot names, so a run at one scale does
// not overwrite the pictures of another.
int percent()
{
    return qRound(QGuiApplication::primaryScreen()->devicePixelRatio() * 100);
}

// Where the control draws its text, in its form's coordinates; empty for a control without one.
QRect textArea(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    const QStyle* style = control->style();
    const QRect box = control->geometry();
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        // contentsRect counts from the label's own corner, so both results below are moved by the
        // label's position to reach the form's coordinates.
        const QRect inner = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        // Wrapped text keeps to the width where it can and grows in height instead; a rectangle
        // taller than the label is what the caller then reports.
        if (label->wordWrap())
            return metrics.boundingRect(inner, int(label->alignment()) | Qt::TextWordWrap, label->text()).translated(box.topLeft());
        const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, inner).translated(box.topLeft());
    }
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        if (check->text().isEmpty())
            return {};
        // The text starts behind the indicator and its gap: with a box at x 10, an indicator of 16
        // and a gap of 6 it begins at 32.
        const int start = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check)
                          + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, check);
        return QRect(box.x() + start, box.y() + (box.height() - metrics.height()) / 2,
                     metrics.horizontalAdvance(visibleText(check->text())), metrics.height());
    }
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        // The size is not limited to the button, so a text that is too long gives a rectangle that
        // sticks out at both sides and fails the check.
        const QSize text(metrics.horizontalAdvance(visibleText(button->text())), metrics.height());
        return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, text, box);
    }
    if (auto* group = qobject_cast<const QGroupBox*>(control)) {
        if (group->title().isEmpty())
            return {};
        return QRect(box.x() + metrics.averageCharWidth(), box.y(), metrics.horizontalAdvance(visibleText(group->title())),
                     metrics.height());
    }
    // Other kinds of control, such as input fields, report no text. They are not measured
    // themselves, but still count with their whole area as something that can cover a neighbour.
    return {};
}

// How far inside its edges a control keeps its text.
int textInset(const QWidget* control)
{
    // The margin is taken off both the left and the right side, so a button 100 wide with a margin
    // of 6 leaves 88 for its text.
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return 0;
}

// A label drawn with its background hides what lies under it on purpose.
bool opaque(const QWidget* control)
{
    return qobject_cast<const QLabel*>(control) && control->autoFillBackground();
}

// Only direct children are compared, because geometry() is relative to the parent: that way all
// rectangles share the form's coordinates. Hidden controls neither get checked nor cover anything.
void expectWholeTexts(const QDialog& form, const char* name)
{
    const QList<QWidget*> controls = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (!control->isVisibleTo(&form))
            continue;
        const QRect text = textArea(control);
        if (text.isNull())
            continue;
        const QString where = QStringLiteral("%1 %2").arg(QString::fromLatin1(name), control->objectName());
        const QRect box = control->geometry();
        const int inset = textInset(control);
        EXPECT_TRUE(box.adjusted(inset, 0, -inset, 0).contains(text)) << where.toStdString() << ": text needs "
            << text.width() << "x" << text.height() << ", control is " << box.width() << "x" << box.height();
        EXPECT_TRUE(form.rect().contains(box)) << where.toStdString() << " lies outside the form";
        for (const QWidget* other : controls) {
            // A group box surrounds other controls and is bound to overlap them, and an opaque
            // label covers by intent, so such pairs are left out.
            if (other == control || !other->isVisibleTo(&form) || qobject_cast<const QGroupBox*>(other) || opaque(other)
                || opaque(control))
                continue;
            // A neighbour with text counts only where its text is drawn. Two labels may therefore
            // overlap with their empty parts, while a control without text counts with its whole
            // box.
            const QRect covered = textArea(other).isNull() ? other->geometry() : textArea(other);
            EXPECT_FALSE(text.intersects(covered)) << where.toStdString() << " is covered by " << other->objectName().toStdString()
                << ": text " << text.left() << ".." << text.right() << " x " << text.top() << ".." << text.bottom() << ", other "
                << covered.left() << ".." << covered.right() << " x " << covered.top() << ".." << covered.bottom();
        }
    }
}

// No two buttons of a form shown side by side are reached by one letter; a page of a tab control
// is a form of its own.
void expectOwnLetters(const QDialog& form, const char* name)
{
    // Maps each letter to the button that holds it, so that a failure can name both. The search
    // goes through nested children too, unlike the one in expectWholeTexts.
    QHash<QChar, QString> holders;
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&form))
            continue;
        const QChar letter = telv::test::mnemonicLetter(button->text());
        if (letter.isNull())
            continue;
        EXPECT_FALSE(holders.contains(letter)) << name << ": " << button->objectName().toStdString() << " and "
                                               << holders.value(letter).toStdString() << " share Alt+"
                                               << QString(letter).toStdString();
        holders.insert(letter, button->objectName());
    }
}

// The scale is appended to the name: "programminfo" at 125 % becomes programminfo_125.png.
void saveScreenshot(QWidget& window, const std::string& name)
{
    const auto file = telv::test::artifactFolder() / (name + "_" + std::to_string(percent()) + ".png");
    EXPECT_TRUE(window.grab().save(QString::fromStdString(file.string())));
}

class EveryForm : public ::testing::TestWithParam<FormEntry> {};

} // namespace

namespace telv::test {

// GoogleTest finds this through the namespace of FormEntry, so it has to stay in telv::test and
// cannot join the unnamed namespace above. Failures then show the form's name instead of raw
// bytes.
void PrintTo(const FormEntry& form, std::ostream* out)
{
    *out << form.name;
}

} // namespace telv::test

// The message service exists before the form is built and, being declared first, is destroyed
// after it, so it covers the form's whole life.
TEST_P(EveryForm, ShowsEveryTextWhole)
{
    telv::test::ScriptedMessageService messages;
    const std::unique_ptr<QDialog> form(GetParam().make(nullptr));
    // Each listed name must be the object name of a child, since the result is used at once.
    // Hiding them takes controls out of the overlap check.
    for (const char* name : GetParam().hidden)
        form->findChild<QWidget*>(QString::fromLatin1(name))->hide();
    form->show();
    // Handles the events that showing the form has queued, so that the positions are settled
    // before they are measured.
    QCoreApplication::processEvents();
    expectWholeTexts(*form, GetParam().name);
    expectOwnLetters(*form, GetParam().name);
    saveScreenshot(*form, std::string("form_") + GetParam().name);
    form->close();
}

// The form's name becomes part of the test's name, so names must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, ::testing::ValuesIn(telv::test::allForms()),
                         [](const ::testing::TestParamInfo<FormEntry>& info) { return std::string(info.param.name); });

TEST(AboutWindow, ShowsItsFiguresWhole)
{
    using platform::runtime::Value;
    // The window's figures come from these globals, so they are set before it is built; the
    // folders are long and hold an umlaut to need real width.
    SETGLOBAL("DBF", Value::text("/srv/Telv-Zezedazo/Büro-Daten/"));
    SETGLOBAL("BILDER", Value::text("/srv/Telv-Zezedazo/Büro-Daten/Bilder/"));
    SETGLOBAL("USER", Value::text("MÜLLER"));
    telv::test::ScriptedMessageService messages;
    messages.expectBoxBeginning("Init(...) CLASS dbGrundServer", "Die Datei >/srv/Telv-Zezedazo/Büro-Daten/SYS.DBF<");
    // Announced before SHOW, because the checks run inside this handler while the window is open;
    // reject then closes it.
    messages.expectDialog("dlgAbout_VO", [](QDialog& dialog) {
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.windowTitle(), "Programminfo");
        expectWholeTexts(dialog, "dlgAbout_VO mit Werten");
        saveScreenshot(dialog, "programminfo");
        dialog.reject();
    });
    DLGABOUT about(nullptr);
    about.SHOW();
    messages.verify();
    AXITGLOBAL();
}
