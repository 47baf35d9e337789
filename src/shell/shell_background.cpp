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
    for (QMdiSubWindow* window : subWindowList())
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    if (windows.isEmpty())
        return;
    const QSize area = viewport()->size();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows.at(i);
        window->showNormal();
        if (orientation == Qt::Horizontal) {
            const int width = area.width() / count;
            window->setGeometry(i * width, 0, width, area.height());
        } else {
            const int height = area.height() / count;
            window->setGeometry(0, i * height, area.width(), height);
        }
    }
}
