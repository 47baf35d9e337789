/*
 * Spreads a form's extra width and height over its direct children when it is larger than
 * designed. An event filter on the form records the children's geometry at the first Show and lays
 * them out then and on each later Resize. placeFor() computes one child's rectangle from the
 * recorded ones alone: it applies the Axis rule across and down, then corrects for buttons under
 * or beside the largest growing control. Since results are never fed back, repeated resizing does
 * not add up, and the designed size restores the recorded places.
 */
#include "platform/gui/form_stretch.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QGroupBox>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace platform::gui {

namespace {

// A control's extent along one direction and across it, ends exclusive.
struct Extent {
    int start;
    int end;
    int crossStart;
    int crossEnd;
};

// Ends are start plus size because QRect::right() and bottom() lie one pixel short of that. A
// control at left 10, 50 wide, spans 10 to 60, so one starting at 60 already lies beyond it.
Extent extentOf(const QRect& place, Qt::Orientation along)
{
    if (along == Qt::Vertical)
        return {place.top(), place.top() + place.height(), place.left(), place.left() + place.width()};
    return {place.left(), place.left() + place.width(), place.top(), place.top() + place.height()};
}

struct Change {
    int shift = 0;
    int grow = 0;
};

// One direction of the rule. Across (left to right) everything beyond a growing control's edge
// moves; down the form a control moves when a growing control stands above it in its column, as
// forms stack their rows within columns.
class Axis {
public:
    Axis(const std::vector<FormStretch::Control>& controls, Qt::Orientation along, int extra)
        : m_controls(controls), m_along(along), m_extra(extra)
    {
    }

    Change of(std::size_t index) const
    {
        if (m_extra == 0)
            return {};
        // Moving is tested before growing: of two grids side by side, the left one grows and the
        // right one only shifts, so the extra room is spent once.
        if (behindGrowing(index))
            return {m_extra, 0};
        const FormStretch::Control& control = m_controls[index];
        if (control.grows)
            return {0, m_extra};
        if (control.frames && framesChange(index))
            return {0, m_extra};
        return {};
    }

private:
    Extent extent(std::size_t index) const { return extentOf(m_controls[index].place, m_along); }
    bool contains(std::size_t outer, std::size_t inner) const
    {
        return outer != inner && m_controls[outer].frames && m_controls[outer].place.contains(m_controls[inner].place);
    }
    bool behindGrowing(std::size_t index) const
    {
        const Extent own = extent(index);
        for (std::size_t other = 0; other < m_controls.size(); ++other) {
            if (other == index || !m_controls[other].grows || contains(index, other))
                continue;
            const Extent e = extent(other);
            // Down the form, the spans across must overlap: a grid spanning 0 to 100 does not push
            // down a control spanning 120 to 160.
            const bool sameColumn = m_along == Qt::Horizontal || (e.crossStart < own.crossEnd && own.crossStart < e.crossEnd);
            if (e.end <= own.start && sameColumn)
                return true;
        }
        return false;
    }
    bool framesChange(std::size_t frame) const
    {
        for (std::size_t inner = 0; inner < m_controls.size(); ++inner) {
            // Inner frames are skipped, so the call to of() below cannot lead back into this
            // method.
            if (!contains(frame, inner) || m_controls[inner].frames)
                continue;
            const Change change = of(inner);
            if (change.shift > 0 || change.grow > 0)
                return true;
        }
        return false;
    }

    const std::vector<FormStretch::Control>& m_controls;
    Qt::Orientation m_along;
    int m_extra;
};

// No other control stands to the left of control `index` in its row (group boxes aside).
bool aloneInItsRow(const std::vector<FormStretch::Control>& controls, std::size_t index)
{
    const QRect own = controls[index].place;
    for (std::size_t other = 0; other < controls.size(); ++other) {
        const QRect place = controls[other].place;
        if (other != index && !controls[other].frames && place.left() < own.left() && place.top() < own.bottom()
            && own.top() < place.bottom())
            return false;
    }
    return true;
}

} // namespace

QRect FormStretch::placeFor(const std::vector<Control>& controls, std::size_t index, QSize designed, QSize size)
{
    const QRect place = controls[index].place;
    std::size_t main = controls.size();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect r = controls[i].place;
        // Only a strictly larger area replaces the choice, so the first of equal controls stays;
        // main equal to controls.size() means that none grows.
        if (controls[i].grows && (main == controls.size() || r.width() * r.height() > controls[main].place.width() * controls[main].place.height()))
            main = i;
    }
    // A form smaller than designed yields no negative extra: its controls keep their places.
    const int dx = std::max(0, size.width() - designed.width());
    const int dy = std::max(0, size.height() - designed.height());
    if (main == controls.size() || (dx == 0 && dy == 0))
        return place;
    Change h = Axis(controls, Qt::Horizontal, dx).of(index);
    Change v = Axis(controls, Qt::Vertical, dy).of(index);
    // A button alone under the largest grid's right half keeps to the right edge (a row of buttons
    // stays together); those beside its lower half on its left keep to the bottom edge.
    const QRect grid = controls[main].place;
    // With dx 100 and dy 60, a grid at 10,10 sized 380 by 200 has its centre at x 199. A lone
    // button at 300,220 is pushed down by the grid but not across, so it gets dx here and ends at
    // 400,280, its distance to the right edge unchanged.
    if (h.shift == 0 && h.grow == 0 && v.shift > 0 && place.left() >= grid.center().x() && aloneInItsRow(controls, index))
        h.shift = dx;
    if (v.shift == 0 && v.grow == 0 && place.center().x() < grid.left() && place.top() >= grid.center().y())
        v.shift = dy;
    return {place.x() + h.shift, place.y() + v.shift, place.width() + h.grow, place.height() + v.grow};
}

void FormStretch::install(QWidget& form, QSize designed)
{
    // The form becomes the filter's parent and so deletes it.
    form.installEventFilter(new FormStretch(form, designed));
}

FormStretch::FormStretch(QWidget& form, QSize designed)
    : QObject(&form)
    , m_form(form)
    , m_designed(designed)
{
}

void FormStretch::take()
{
    m_taken = true;
    for (QObject* object : m_form.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        // Child dialogs are windows of their own and keep their geometry.
        if (!widget || widget->isWindow())
            continue;
        const bool grows = qobject_cast<QAbstractScrollArea*>(widget) || qobject_cast<QTabWidget*>(widget);
        m_widgets.push_back(widget);
        m_controls.push_back({widget->geometry(), grows, qobject_cast<QGroupBox*>(widget) != nullptr});
    }
}

void FormStretch::apply()
{
    for (std::size_t i = 0; i < m_widgets.size(); ++i)
        m_widgets[i]->setGeometry(placeFor(m_controls, i, m_designed, m_form.size()));
}

bool FormStretch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_form) {
        // Resizes before the first Show are ignored, since no places are recorded yet; calling
        // apply() right after take() makes up for them.
        if (event->type() == QEvent::Show && !m_taken) {
            take();
            apply();
        } else if (event->type() == QEvent::Resize && m_taken) {
            apply();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform::gui
