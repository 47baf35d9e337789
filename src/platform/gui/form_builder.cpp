#include "platform/gui/form_builder.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/list_box.h"
#include "platform/gui/multi_line_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace platform::gui {

QRect FormBuilder::toPixels(QPoint pos, QSize size)
{
    return {QPoint(int(std::lround(pos.x() * kUnitX)), int(std::lround(pos.y() * kUnitY))), toPixels(size)};
}

QSize FormBuilder::toPixels(QSize size)
{
    return {int(std::lround(size.width() * kUnitX)), int(std::lround(size.height() * kUnitY))};
}

QFont FormBuilder::fontOf(const FontSpec& font, const QFont& fallback)
{
    QFont result = fallback;
    if (!font.family.isEmpty()) {
        result.setFamily(font.family);
        result.setStyleHint(QFont::SansSerif);
    }
    if (font.pointSize > 0)
        result.setPointSize(font.pointSize);
    if (font.bold)
        result.setBold(true);
    return result;
}

QWidget* FormBuilder::make(const ControlSpec& control, QWidget* parent)
{
    switch (control.kind) {
    case Ctl::FixedText: {
        auto* label = new QLabel(control.caption, parent);
        if (control.style & kBorder)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setWordWrap(control.style & kWordWrap);
        label->setAutoFillBackground(control.style & kOpaque);
        return label;
    }
    case Ctl::Edit: {
        auto* edit = new FieldEdit(parent);
        edit->setText(control.caption);
        edit->setReadOnly(control.style & kReadOnly);
        edit->setUpperCase(control.style & kUpperCase);
        // Read-only fields change through their buttons: Tab passes them by.
        if (control.style & kReadOnly)
            edit->setFocusPolicy(Qt::ClickFocus);
        return edit;
    }
    case Ctl::MultiLineEdit: {
        auto* edit = new MultiLineEdit(parent);
        edit->setPlainText(control.caption);
        edit->setReadOnly(control.style & kReadOnly);
        return edit;
    }
    case Ctl::Button:
        return new QPushButton(control.caption, parent);
    case Ctl::CheckBox:
        return new QCheckBox(control.caption, parent);
    case Ctl::ListBox: {
        auto* list = new ListBox(parent);
        list->setSortingEnabled(control.style & kSorted);
        return list;
    }
    case Ctl::ListView: {
        auto* view = new QTreeWidget(parent);
        view->setRootIsDecorated(false);
        view->setSortingEnabled(control.style & kSorted);
        return view;
    }
    case Ctl::Custom: {
        QWidget* widget = control.make ? control.make(parent) : new QWidget(parent);
        if (auto* frame = qobject_cast<QFrame*>(widget); frame && (control.style & kBorder))
            frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return widget;
    }
    case Ctl::ComboBox:
        return new QComboBox(parent);
    case Ctl::GroupBox:
        return new QGroupBox(control.caption, parent);
    case Ctl::TabControl:
        return new QTabWidget(parent);
    case Ctl::RadioButton:
        return new QRadioButton(control.caption, parent);
    }
    return new QWidget(parent);
}

FormControls FormBuilder::build(const FormSpec& spec, QWidget* parent)
{
    FormControls controls;
    const QFont formFont = fontOf(spec.font, parent->font());
    parent->setFont(formFont);
    for (const ControlSpec& control : spec.controls) {
        QWidget* widget = make(control, parent);
        widget->setObjectName(QString::fromUtf8(control.name));
        QRect geometry = toPixels(control.pos, control.size);
        // A combo box's height in the form includes its opened list; closed it is one line high.
        if (control.kind == Ctl::ComboBox)
            geometry.setHeight(std::min(geometry.height(), widget->sizeHint().height()));
        widget->setGeometry(geometry);
        if (!control.tooltip.isEmpty())
            widget->setToolTip(control.tooltip);
        if (!control.font.family.isEmpty() || control.font.pointSize > 0 || control.font.bold)
            widget->setFont(fontOf(control.font, formFont));
        if (auto* scroller = qobject_cast<QAbstractScrollArea*>(widget); scroller && (control.style & kAlwaysVScroll))
            scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        controls.add(control, widget);
    }
    // Frames lie behind the controls they surround, so that those stay visible and clickable.
    for (const ControlSpec& control : spec.controls)
        if (control.kind == Ctl::GroupBox)
            controls.find(QString::fromUtf8(control.name))->lower();
    return controls;
}

} // namespace platform::gui
