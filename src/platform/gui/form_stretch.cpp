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

class Axis {
public:
    Axis(const std::vector<FormStretch::Control>& controls, std::size_t main, Qt::Orientation along, int extra)
        : m_controls(controls), m_along(along), m_extra(extra), m_line(extent(main).end)
    {
    }

    Change of(std::size_t index) const
    {
        const FormStretch::Control& control = m_controls[index];
        const Extent own = extent(index);
        if (own.start >= m_line)
            return {m_extra, 0};
        if (control.grows && own.end <= m_line && !blocked(index))
            return {0, m_extra};
        if (control.frames && (own.end > m_line || framesGrowing(index)))
            return {0, m_extra};
        return {};
    }
    bool moves(std::size_t index) const { return extent(index).start >= m_line; }
    int centre(std::size_t index) const { return (extent(index).start + extent(index).end) / 2; }
    int start(std::size_t index) const { return extent(index).start; }

private:
    Extent extent(std::size_t index) const { return extentOf(m_controls[index].place, m_along); }
    bool contains(std::size_t outer, std::size_t inner) const
    {
        return outer != inner && m_controls[outer].frames && m_controls[outer].place.contains(m_controls[inner].place);
    }
    // A control below `index` in its column that stays where it is.
    bool blocked(std::size_t index) const
    {
        const Extent own = extent(index);
        for (std::size_t other = 0; other < m_controls.size(); ++other) {
            const Extent e = extent(other);
            if (other != index && !contains(other, index) && e.start >= own.end && e.start < m_line
                && e.crossStart < own.crossEnd && own.crossStart < e.crossEnd)
                return true;
        }
        return false;
    }
    bool framesGrowing(std::size_t frame) const
    {
        for (std::size_t inner = 0; inner < m_controls.size(); ++inner)
            if (contains(frame, inner) && !m_controls[inner].frames && of(inner).grow > 0)
                return true;
        return false;
    }

    const std::vector<FormStretch::Control>& m_controls;
    Qt::Orientation m_along;
    int m_extra;
    int m_line;
};

} // namespace

QRect FormStretch::placeFor(const std::vector<Control>& controls, std::size_t index, QSize designed, QSize size)
{
    const QRect place = controls[index].place;
    std::size_t main = controls.size();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect r = controls[i].place;
        if (controls[i].grows && (main == controls.size() || r.width() * r.height() > controls[main].place.width() * controls[main].place.height()))
            main = i;
    }
    const int dx = std::max(0, size.width() - designed.width());
    const int dy = std::max(0, size.height() - designed.height());
    if (main == controls.size() || (dx == 0 && dy == 0))
        return place;
    const Axis across(controls, main, Qt::Horizontal, dx);
    const Axis down(controls, main, Qt::Vertical, dy);
    Change h = across.of(index);
    Change v = down.of(index);
    // The buttons under a grid's right half stay at the right edge, those beside its lower half at
    // the bottom.
    if (h.shift == 0 && h.grow == 0 && down.moves(index) && across.start(index) >= across.centre(main))
        h.shift = dx;
    if (v.shift == 0 && v.grow == 0 && across.moves(index) && down.start(index) >= down.centre(main))
        v.shift = dy;
    return {place.x() + h.shift, place.y() + v.shift, place.width() + h.grow, place.height() + v.grow};
}

void FormStretch::install(QWidget& form, QSize designed)
{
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
