// The main window's empty area: a vertical gradient from cyan to black with the program's title
// across its middle in large white letters with a black shadow (ShellPainting).
#pragma once

#include <QMdiArea>
#include <QString>

class ShellBackground : public QMdiArea {
    Q_OBJECT
public:
    enum class Mode { Nothing, GradientWithTitle };

    explicit ShellBackground(QWidget* parent = nullptr);

    // Gradient with this title from now on; an empty title draws the gradient only.
    void setGradientTitle(const QString& title);
    Mode mode() const { return m_mode; }
    const QString& title() const { return m_title; }

    // The open windows in columns of the full height, or in rows of the full width.
    void arrangeSideBySide();
    void arrangeOneBelowOther();

    // The size of the frame around a window of `content` size, with its title bar.
    QSize frameAround(QSize content) const;
    // Puts a window's frame inside the area: as large as its window wants, but no larger than the
    // area, and wholly in view.
    void fitInside(QMdiSubWindow& frame) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The gradient follows the height: a size change repaints the whole area.
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(Qt::Orientation orientation);

    QString m_title;
    Mode m_mode = Mode::Nothing;
};
