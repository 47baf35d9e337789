/*
 * An MDI area that paints its own background and lays out its windows. Setting a title switches
 * the painting from Qt's to ShellPainting for good. Layout and fitting measure the viewport, which
 * is the area the windows really have.
 */
#include "shell/shell_background.h"

#include "shell/shell_painting.h"

#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>

ShellBackground::ShellBackground(QWidget* parent)
    : QMdiArea(parent)
{
}

void ShellBackground::setGradientTitle(const QString& title)
{
    m_title = title;
    m_mode = Mode::GradientWithTitle;
}

void ShellBackground::paintEvent(QPaintEvent* event)
{
    if (m_mode == Mode::Nothing) {
        QMdiArea::paintEvent(event);
        return;
    }
    // Scroll areas such as QMdiArea paint on their viewport; a painter on the widget itself would
    // not work here.
    QPainter painter(viewport());
    ShellPainting::paint(painter, viewport()->size(), {ShellPainting::Mode::GradientWithTitle, m_title, {}});
}

void ShellBackground::resizeEvent(QResizeEvent* event)
{
    QMdiArea::resizeEvent(event);
    viewport()->update();
}

void ShellBackground::arrangeSideBySide()
{
    arrange(Qt::Horizontal);
}

void ShellBackground::arrangeOneBelowOther()
{
    arrange(Qt::Vertical);
}

void ShellBackground::arrange(Qt::Orientation orientation)
{
    QList<QMdiSubWindow*> windows;
    // Hidden and minimized windows take no share of the space and stay as they are.
    for (QMdiSubWindow* window : subWindowList())
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QSize area = viewport()->size();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows.at(i);
        // A maximized window has to return to its normal state before it can take a column or row.
        window->showNormal();
        if (orientation == Qt::Horizontal) {
            // Whole pixels only: three windows in a width of 1000 get 333 each, and one pixel
            // stays free at the right.
            const int width = area.width() / count;
            window->setGeometry(i * width, 0, width, area.height());
        } else {
            const int height = area.height() / count;
            window->setGeometry(0, i * height, area.width(), height);
        }
    }
}

namespace {

// A window's content that wants a given size, to measure a frame around.
class SizedContent : public QWidget {
public:
    explicit SizedContent(QSize size) : m_size(size) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

} // namespace

QSize ShellBackground::frameAround(QSize content) const
{
    // A frame draws its title and border only inside an area: a probe area of the same style.
    QMdiArea probe;
    probe.setStyle(style());
    // The probe owns the subwindow and its content, so both go when the probe leaves scope.
    return probe.addSubWindow(new SizedContent(content))->sizeHint();
}

void ShellBackground::fitInside(QMdiSubWindow& frame) const
{
    const QSize area = viewport()->size();
    const QSize size = frame.sizeHint().boundedTo(area);
    frame.resize(size);
    // In an area 800 wide, a frame 300 wide at x = 700 moves to 500. The inner maximum keeps the
    // upper bound from falling below 0, which std::clamp requires.
    frame.move(std::clamp(frame.x(), 0, std::max(0, area.width() - size.width())),
               std::clamp(frame.y(), 0, std::max(0, area.height() - size.height())));
}
