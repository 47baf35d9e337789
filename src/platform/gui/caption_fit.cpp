/*
 * Measures whether a control's text fits its width and makes room where it doesn't. needed() adds
 * the width of the drawn text to that of the frame, margins or indicator around it, and both entry
 * points compare the sum with the actual width: fitCaptions() widens the control or shrinks its
 * font, clippedTexts() only reports. The measures come from the style and font in force at the
 * call, so a text or font set later needs another pass.
 */
#include "platform/gui/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace platform::gui {

namespace {

// The caption as drawn: without the mnemonic marks.
QString drawnText(QString text)
{
    // "Save && &Close" becomes "Save & Close": the doubled mark is parked as \x01 so that removing
    // the single marks can't take it too.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

// An empty result takes the control out of the measuring: a wrapped or rich-text label has no
// plain single line to measure, and an edit with another echo mode doesn't show its text as typed.
QString textOf(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->wordWrap() || label->textFormat() == Qt::RichText ? QString() : drawnText(label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return drawnText(button->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return edit->echoMode() == QLineEdit::Normal ? edit->text().trimmed() : QString();
    return {};
}

// The width of the control around its text: frame, margins, indicator.
int chrome(const QWidget& widget)
{
    const QStyle* style = widget.style();
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return label->width() - label->contentsRect().width() + 2 * label->margin();
    if (auto* button = qobject_cast<const QPushButton*>(&widget))
        return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &widget)
               + (button->icon().isNull() ? 0 : button->iconSize().width());
    if (qobject_cast<const QCheckBox*>(&widget))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &widget)
               + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget);
    if (qobject_cast<const QRadioButton*>(&widget))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &widget)
               + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &widget);
    if (auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        return edit->width() - contents.width() + margins.left() + margins.right() + 4;  // 2 of padding a side
    }
    // Negative, because 0 is a possible width around a text; needed() turns it into "nothing to
    // fit".
    return -1;
}

// The width the control needs for its text; 0 when it is not one that shows a text.
int needed(const QWidget& widget, const QFont& font)
{
    const QString text = textOf(widget);
    const int around = chrome(widget);
    if (text.isEmpty() || around < 0)
        return 0;
    return QFontMetrics(font).horizontalAdvance(text) + around;
}

// True when `wanted` keeps clear of the other controls of the form and of the frames it was not in.
bool isFree(const QWidget& widget, const QRect& wanted)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent || !parent->rect().contains(wanted))
        return false;
    for (const QObject* object : parent->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other == &widget || !other->isVisibleTo(parent))
            continue;
        if (qobject_cast<const QGroupBox*>(other)) {
            // A group box may be a sibling of the controls drawn inside it, so overlapping it is
            // no obstacle in itself; crossing its edge is. A label within a box that spans 0 to
            // 100 may not grow to 110, and one outside may not reach in.
            if (other->geometry().contains(widget.geometry()) != other->geometry().contains(wanted)
                || (!other->geometry().contains(widget.geometry()) && other->geometry().intersects(wanted)))
                return false;
        } else if (other->geometry().intersects(wanted)) {
            return false;
        }
    }
    return true;
}

void fit(QWidget& widget)
{
    // Edits change their text; their width is the form's to choose.
    if (qobject_cast<const QLineEdit*>(&widget))
        return;
    const int need = needed(widget, widget.font());
    const int missing = need - widget.width();
    if (need == 0 || missing <= 0)
        return;
    const QRect now = widget.geometry();
    // A text that needs 130 in a width of 100 moves the right edge out by 30 or, failing that, the
    // left edge; the growth is not split between the sides.
    if (const QRect right = now.adjusted(0, 0, missing, 0); isFree(widget, right)) {
        widget.setGeometry(right);
        return;
    }
    if (const QRect left = now.adjusted(-missing, 0, 0, 0); isFree(widget, left)) {
        widget.setGeometry(left);
        return;
    }
    QFont font = widget.font();
    const qreal smallest = font.pointSizeF() - 2;
    // Goes down in half points and stops at the first size that fits, so 9 points end at 7 at the
    // least. The text may still be too wide then.
    while (font.pointSizeF() > smallest && needed(widget, font) > widget.width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    widget.setFont(font);
}

} // namespace

void fitCaptions(QWidget& form)
{
    // Controls are fitted one after another against the geometry of the moment, so one that has
    // grown takes that space from those after it.
    for (QWidget* widget : form.findChildren<QWidget*>())
        fit(*widget);
}

QStringList clippedTexts(const QWidget& window)
{
    QStringList clipped;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisibleTo(&window) && needed(*widget, widget->font()) > widget->width())
            clipped << widget->objectName() + QStringLiteral(": ") + textOf(*widget);
    return clipped;
}

} // namespace platform::gui
