/*
 * Turns a table of control descriptions into placed Qt widgets. build() makes each widget, scales
 * its position and size from dialog units by the form's font, and records it in a FormControls.
 * Then it puts the group boxes behind the rest and lets fitTexts() enlarge what is too small for
 * its text. fitTexts() can be run again later, as it works from the widgets alone and not from the
 * table.
 */
#include "platform/gui/form_builder.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/list_box.h"
#include "platform/gui/multi_line_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

namespace platform::gui {

namespace {

QString visibleText(QString text)
{
    // "&&" shows one ampersand; a single one marks the mnemonic and is not drawn.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // Double ampersands must be parked before this step, or they would vanish with the single
    // ones: "Save && &Close" becomes "Save & Close".
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

const DialogUnits& usualFormUnits()
{
    // Measured once, at the first call, and kept for the rest of the run; the font must be
    // available by then, so the application object has to exist.
    static const DialogUnits units = DialogUnits::of(FormBuilder::fontOf({QStringLiteral("MS Shell Dlg"), 8}, QFont()));
    return units;
}

} // namespace

DialogUnits DialogUnits::of(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The average character width as Windows takes it for dialog base units.
    const int average = (metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    // Dividing by 4.0 and 8.0 keeps the fractions: an average of 7 gives 1.75 pixels per unit,
    // while 5 would give 1.25 and is raised to 1.5.
    return {std::max(FormBuilder::kUnitX, average / 4.0), std::max(FormBuilder::kUnitY, metrics.height() / 8.0)};
}

QRect DialogUnits::toPixels(QPoint pos, QSize size) const
{
    // Position and size are rounded separately, so controls of equal size in the table stay equal
    // in pixels wherever they stand. At 1.5 pixels per unit, x = 7 gives 10.5 and so 11.
    return {QPoint(int(std::lround(pos.x() * x)), int(std::lround(pos.y() * y))), toPixels(size)};
}

QSize DialogUnits::toPixels(QSize size) const
{
    return {int(std::lround(size.width() * x)), int(std::lround(size.height() * y))};
}

// These two overloads use the usual form font whatever font a form has; build() measures the
// form's own.
QRect FormBuilder::toPixels(QPoint pos, QSize size)
{
    return usualFormUnits().toPixels(pos, size);
}

QSize FormBuilder::toPixels(QSize size)
{
    return usualFormUnits().toPixels(size);
}

// Unset parts keep the fallback's setting. Bold can only be switched on here, so a bold fallback
// stays bold.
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
        // Set before the capitals are switched on, so the caption first appears as the table
        // spells it.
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
    case Ctl::Button: {
        auto* button = new QPushButton(control.caption, parent);
        // FormControls leaves buttons with this style out of its search for missing commands.
        button->setEnabled(!(control.style & kNoCommand));
        // No button of a dialog becomes its default by being first or focused: the form chooses.
        button->setAutoDefault(false);
        return button;
    }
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
        // Without a factory a plain widget takes the place.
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
    // A kind without a case above still yields a widget that build() can name and place.
    return new QWidget(parent);
}

FormControls FormBuilder::build(const FormSpec& spec, QWidget* parent)
{
    FormControls controls;
    const QFont formFont = fontOf(spec.font, parent->font());
    // Set before the children are made, so that they inherit this font and their size hints and
    // text widths are measured with it.
    parent->setFont(formFont);
    const DialogUnits units = DialogUnits::of(formFont);
    for (const ControlSpec& control : spec.controls) {
        QWidget* widget = make(control, parent);
        // FieldEdit::setValue() names the field by this in its error.
        widget->setObjectName(QString::fromUtf8(control.name));
        QRect geometry = units.toPixels(control.pos, control.size);
        // A combo box's height in the form includes its opened list; closed it is one line high.
        if (control.kind == Ctl::ComboBox)
            geometry.setHeight(std::min(geometry.height(), widget->sizeHint().height()));
        widget->setGeometry(geometry);
        if (!control.tooltip.isEmpty())
            widget->setToolTip(control.tooltip);
        // The form's font is the base, so a row that only asks for bold keeps family and size.
        // Position and size stay in the form's units.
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
    // The returned size is dropped: this call only enlarges the controls. A caller that wants the
    // form's size calls fitTexts() with the designed one.
    fitTexts(parent, {});
    return controls;
}

QSize FormBuilder::textRoom(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        // A wrapping label has no single width that its text needs, so it makes no demand.
        if (label->text().isEmpty() || label->wordWrap())
            return {};
        return label->sizeHint();
    }
    if (auto* check = qobject_cast<const QCheckBox*>(control))
        return check->text().isEmpty() ? QSize() : check->sizeHint();
    const QFontMetrics metrics(control->font());
    const QStyle* style = control->style();
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return {};
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
        // Margin and frame count on both sides: a text of 50 pixels with margin 6 and frame 2
        // needs 50 + 16 = 66.
        return {metrics.horizontalAdvance(visibleText(button->text())) + 2 * (margin + frame), metrics.height() + 2 * frame};
    }
    if (auto* group = qobject_cast<const QGroupBox*>(control)) {
        if (group->title().isEmpty())
            return {};
        // Four average characters are allowed for the frame beside the title. The height is that
        // of the title line alone.
        return {metrics.horizontalAdvance(visibleText(group->title())) + 4 * metrics.averageCharWidth(), metrics.height()};
    }
    return {};
}

void FormBuilder::narrowTitle(QGroupBox* group)
{
    // A frame grown for its title would cross the frame around it (a ruler over a text field is
    // drawn for the width of that field): its title's font gives up to two points first.
    QFont font = group->font();
    // Fixed before the loop, which goes down by half points: a 9-point title tries 8.5, 8, 7.5 and
    // 7, then stops even if still too wide, and fitTexts() widens the frame.
    const qreal smallest = font.pointSizeF() - 2;
    while (font.pointSizeF() > smallest && textRoom(group).width() > group->width()) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        // textRoom() measures with the group's own font, so each step has to be applied before the
        // next comparison.
        group->setFont(font);
    }
}

QSize FormBuilder::fitTexts(QWidget* form, QSize designed)
{
    QRect used;
    int margin = -1;
    // Direct children only: the inner parts of a list or combo box have coordinates of their own
    // parent.
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow())
            continue;
        if (auto* group = qobject_cast<QGroupBox*>(control))
            narrowTitle(group);
        const QSize room = textRoom(control);
        // Controls only grow, each dimension for itself; an invalid size means there is no text to
        // fit.
        if (room.isValid() && (control->width() < room.width() || control->height() < room.height()))
            control->resize(control->size().expandedTo(room));
        used |= control->geometry();
        // The form's margin is the smallest distance of any control from the left or top edge.
        const int left = std::min(control->x(), control->y());
        margin = margin < 0 ? left : std::min(margin, left);
    }
    // At least 4 pixels, which also covers a form without controls, where the margin is still -1.
    margin = std::max(margin, 4);
    QSize size = designed;
    // right() is the last pixel column inside the rectangle, hence the + 1. With a designed width
    // of 200, a control at 150 that is 60 wide ends at 209, and a margin of 7 makes the form 217
    // wide; one ending at 199 changes nothing.
    if (used.right() >= size.width())
        size.setWidth(used.right() + 1 + margin);
    if (used.bottom() >= size.height())
        size.setHeight(used.bottom() + 1 + margin);
    return size;
}

} // namespace platform::gui
