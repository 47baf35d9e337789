/*
 * Checks captions against the widgets' current sizes and saves pictures of dialogs. Both functions
 * walk or grab the real widget tree, so a widget added to a dialog is covered without changes
 * here.
 */
#include "dialog_pictures.h"

#include "temp_data_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace telv::test {

void expectTextsFit(QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // A wrapping label has no fixed text width, so only its height at the present width
        // counts; a single-line label must fit both ways.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
        EXPECT_LE(needed, label->height()) << label->text().toStdString();
    }
    // A push button's size hint holds a minimum width of the style; its text needs less.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width()) << button->text().toStdString();
    // Push buttons were measured above; check boxes and radio buttons use the size hint, which
    // includes their indicator.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (!qobject_cast<QPushButton*>(button)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        }
    // 16 pixels are added to the title's width for the frame.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>())
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()) + 16, group->width()) << group->title().toStdString();
}

void saveScreenshot(QWidget& dialog, const std::string& name)
{
    dialog.show();
    // Pending layout and paint events are handled before the picture is taken.
    QApplication::processEvents();
    const auto file = artifactFolder() / (name + ".png");
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(file.string()))) << file;
}

} // namespace telv::test
