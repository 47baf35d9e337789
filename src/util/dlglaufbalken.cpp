/*
 * Turns a loop's position into the width of a strip painted over an edit field, and lets pending
 * events run so that the dialog can repaint and notice a cancel. Count has to be set before Update
 * can move the strip. A cancel is merely reported; stopping is left to the calling loop.
 */
#include "util/dlglaufbalken.h"

#include "util/dlglaufbalken_p.h"

#include <QCoreApplication>
#include <QPainter>

LaufbalkenBar::LaufbalkenBar(QWidget* parent, const QColor& colour)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LaufbalkenBar::setPaintedWidth(int width)
{
    m_width = width;
    update();
}

void LaufbalkenBar::paintEvent(QPaintEvent*)
{
    if (m_width <= 0)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, m_width, height()), m_colour);
}

dlgLaufbalken::dlgLaufbalken(QWidget* owner, std::optional<int> step)
    : dlgLaufbalken_vo(owner)
    , m_barWidth(std::uint32_t(std::max(0, oDCSLEANZEIGE->width() - 4)))
    , m_bar(new LaufbalkenBar(this, Qt::blue))
{
    bindCommands<dlgLaufbalken>({{"pshCancel", &dlgLaufbalken::pshCancel}});
    NextStep(step.value_or(1));
    m_bar->setGeometry(oDCSLEANZEIGE->geometry().adjusted(2, 2, -2, -2));
    m_bar->raise();
    QCoreApplication::processEvents();
}

void dlgLaufbalken::NextStep(int step)
{
    // Update takes the position modulo the step, so zero and negative values become 1.
    m_step = step > 0 ? std::uint32_t(step) : 1;
}

void dlgLaufbalken::EnableCancel(bool allowed)
{
    m_cancelAllowed = allowed;
    if (!allowed)
        oDCpshCancel->setEnabled(false);
}

bool dlgLaufbalken::Update(std::uint32_t position, const std::optional<QString>& text)
{
    if (position % m_step == 0)
        QCoreApplication::processEvents();
    if (text)
        oDCTXTANZEIGE->setText(*text);
    if (m_count > 0) {
        // With a count of 200 and a full width of 300, position 50 gives 75 pixels; a position
        // past the count stays at 300.
        const auto width = std::uint32_t(std::min<double>(double(position) / m_count, 1.0) * m_barWidth);
        if (width != m_lastWidth) {
            m_bar->setPaintedWidth(int(width));
            m_lastWidth = width;
        }
    }
    return m_cancelled;
}

void dlgLaufbalken::reject()
{
    if (m_cancelAllowed)
        pshCancel();
}
