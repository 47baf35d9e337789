/*
 * Draws gradients, titles and pictures on host windows by filtering their Qt events. The public
 * routines get a window's painter through painterOf, change its stored state and, in most cases,
 * request a repaint. The resulting paint event arrives in eventFilter, which draws from that
 * state. Because the state stays with the painter, later paint events show the same content
 * without another call from the host.
 */
#include "libs/host_windows.h"

#include "shell/shell_painting.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>

namespace lorm00 {
namespace {

using ShellPainting::Mode;

// The painting procedure of one window: it paints the window from its state and repaints it whole
// when its size changes.
class WindowPainter : public QObject {
public:
    // The painted widget becomes the QObject parent and deletes the painter with itself, so nobody
    // else may own it.
    explicit WindowPainter(QWidget& painted) : QObject(&painted), m_painted(painted) { painted.installEventFilter(this); }

    ShellPainting::State state;

    void show() { m_painted.repaint(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_painted)
            return false;
        if (event->type() == QEvent::Resize)
            m_painted.update();
        if (event->type() != QEvent::Paint)
            return false;
        // False passes the event on, so a window with nothing set still paints itself.
        if (state.mode == Mode::Nothing)
            return false;
        QPainter painter(&m_painted);
        // The centred picture leaves the window's own background around it.
        if (state.mode == Mode::Centred)
            painter.fillRect(m_painted.rect(), m_painted.palette().brush(m_painted.backgroundRole()));
        // A true result ends the event here, and the widget's own painting is skipped.
        return ShellPainting::paint(painter, m_painted.size(), state);
    }

private:
    QWidget& m_painted;
};

// What the window paints on: an MDI area's viewport, any other window itself.
QWidget& paintedPart(QWidget& window)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(&window);
    return area ? *area->viewport() : window;
}

WindowPainter& painterOf(QWidget& window)
{
    SubClassWindow(window);
    return *paintedPart(window).findChild<WindowPainter*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

QWidget* windowOf(double handle)
{
    // The test also keeps negative numbers and NaN away from the cast to the unsigned WId, where
    // they would be undefined.
    return handle > 0 ? QWidget::find(WId(handle)) : nullptr;
}

bool SetReadOnly(QWidget* edit, bool readOnly)
{
    // The cast gives null for a null pointer as well as for another widget class, so both return
    // false.
    auto* line = qobject_cast<QLineEdit*>(edit);
    if (line)
        line->setReadOnly(readOnly);
    return line;
}

void SubClassWindow(QWidget& window)
{
    QWidget& painted = paintedPart(window);
    if (!painted.findChild<WindowPainter*>(QString(), Qt::FindDirectChildrenOnly))
        new WindowPainter(painted);
}

long MdiClientWinProc(QWidget& window, long message, const QString& text)
{
    // The messages that set the state: the text is the title or the picture file.
    struct StateMessage {
        long message;
        Mode mode;
        bool title;
    };
    constexpr StateMessage kStateMessages[] = {{1025, Mode::GradientWithTitle, true},
                                               {1026, Mode::TiledWithTitle, false},
                                               {1027, Mode::TiledWithTitle, true},
                                               {1028, Mode::Centred, false}};
    constexpr long kSize = 5;
    constexpr long kPaint = 15;
    WindowPainter& painter = painterOf(window);
    for (const StateMessage& set : kStateMessages) {
        if (set.message != message)
            continue;
        // Only one part changes: 1026 with a picture, then 1027 with a title, leaves both stored
        // and the title over the tiles.
        if (set.title)
            painter.state.title = text;
        else
            painter.state.bitmap = QImage(text);
        painter.state.mode = set.mode;
    }
    // Messages 1025 to 1028 only store state and request no repaint; 15 paints before returning, 5
    // queues an update.
    if (message == kPaint)
        painter.show();
    else if (message == kSize)
        paintedPart(window).update();
    return 0;
}

void GradientFill(QWidget& window)
{
    WindowPainter& painter = painterOf(window);
    // The whole state is replaced, dropping any earlier title and picture.
    painter.state = {Mode::GradientWithTitle, {}, {}};
    painter.show();
}

void PEDrawText(QWidget& window, const QString& text)
{
    WindowPainter& painter = painterOf(window);
    painter.state.title = text;
    // Tiles stay under the title; after CentreBitMap the mode changes to the gradient instead.
    if (painter.state.mode != Mode::TiledWithTitle)
        painter.state.mode = Mode::GradientWithTitle;
    painter.show();
}

void DrawShellBitMap(QWidget& window, const QString& bitmap)
{
    WindowPainter& painter = painterOf(window);
    // This clears the title, so PEDrawText has to follow for one to appear over the tiles.
    painter.state = {Mode::TiledWithTitle, {}, QImage(bitmap)};
    painter.show();
}

void CentreBitMap(QWidget& window, const QString& bitmap)
{
    WindowPainter& painter = painterOf(window);
    painter.state = {Mode::Centred, {}, QImage(bitmap)};
    painter.show();
}

} // namespace lorm00
