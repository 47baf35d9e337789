#include "shell/shell_background.h"

#include <QFont>
#include <QPaintDevice>
#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

ShellBackground::ShellBackground(QWidget* parent)
    : QMdiArea(parent)
{
}

void ShellBackground::setGradientTitle(const QString& title)
{
    m_title = title;
    m_mode = Mode::GradientWithTitle;
}

void ShellBackground::GradientFill(QPainter& painter, const QSize& area)
{
    const int n = area.height() & 0xFFFF;
    const int w = area.width() & 0xFFFF;
    for (int i = 1; i <= n; ++i) {
        const int k = std::max(1, i * 255 / n);
        painter.fillRect(QRect(0, i - 1, w, 1), QColor(0, 255 - k, 255 - k));
    }
}

void ShellBackground::PEDrawText(QPainter& painter, const QRect& area, const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    const int dpiY = painter.device() ? painter.device()->logicalDpiY() : 96;
    font.setPixelSize(dpiY * 40 / 72);
    painter.save();
    painter.setFont(font);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    painter.setPen(Qt::black);
    painter.drawText(area.translated(6, 6), flags, text);
    painter.setPen(Qt::white);
    painter.drawText(area, flags, text);
    painter.restore();
}

void ShellBackground::paintEvent(QPaintEvent* event)
{
    if (m_mode == Mode::Nothing) {
        QMdiArea::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    GradientFill(painter, viewport()->size());
    if (!m_title.isEmpty())
        PEDrawText(painter, viewport()->rect(), m_title);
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
    return probe.addSubWindow(new SizedContent(content))->sizeHint();
}

void ShellBackground::fitInside(QMdiSubWindow& frame) const
{
    const QSize area = viewport()->size();
    const QSize size = frame.sizeHint().boundedTo(area);
    frame.resize(size);
    frame.move(std::clamp(frame.x(), 0, std::max(0, area.width() - size.width())),
               std::clamp(frame.y(), 0, std::max(0, area.height() - size.height())));
}
