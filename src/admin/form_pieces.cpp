/*
 * Makes controls that a form table lists as Custom and styles them once they exist. The make
 * functions take just a parent, so a caption cannot pass through them; captionFactoryControls sets
 * it afterwards from the same table rows.
 */
#include "admin/form_pieces.h"

#include "platform/gui/dialog_window.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace platform::gui;

QWidget* makeGroupBox(QWidget* parent)
{
    return new QGroupBox(parent);
}

QWidget* makeRadioButton(QWidget* parent)
{
    return new QRadioButton(parent);
}

QWidget* makeSeparatorLine(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

void captionFactoryControls(DialogWindow& dialog, const FormSpec& spec)
{
    for (const ControlSpec& row : spec.controls) {
        if (row.kind != Ctl::Custom)
            continue;
        // A Custom control of another type, such as the grid or a separator line, fails both casts
        // and stays as it is.
        QWidget* widget = dialog.control<QWidget>(QString::fromUtf8(row.name));
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(row.caption);
        else if (auto* radio = qobject_cast<QRadioButton*>(widget))
            radio->setText(row.caption);
    }
}

void makeBold(DialogWindow& dialog, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QWidget* widget = dialog.control<QWidget>(QString::fromLatin1(name));
        QFont font = widget->font();
        font.setBold(true);
        widget->setFont(font);
    }
}
