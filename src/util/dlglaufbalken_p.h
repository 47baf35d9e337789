// The bar of the progress dialog: a strip painted over the frame edit, as wide as the progress.
#pragma once

#include <QColor>
#include <QWidget>

class LaufbalkenBar : public QWidget {
public:
    LaufbalkenBar(QWidget* parent, const QColor& colour);
    void setPaintedWidth(int width);
    int paintedWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    int m_width = 0;
};
