// A form laid out at one size and shown larger (a maximised window): its grids, lists, multi-line
// texts and tab controls take the extra room, and what lies beyond their edge moves with it.
//
// Per direction (shown for the height): the largest of those controls draws a line at its lower
// edge. Every control below the line moves down by the extra height; a growing control above it
// grows, unless a control below it in its column stays put; a group box around a growing or moving
// control grows with it. A control that moves down and stands in the right half stays at the right
// edge (the window's buttons), and the other way round.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace platform::gui {

class FormStretch : public QObject {
    Q_OBJECT
public:
    // Follows `form`'s size from its first showing on, when the children stand where its window put
    // them; `designed` is the size they were laid out for.
    static void install(QWidget& form, QSize designed);

    // The place of control `index` of `controls`, laid out for a form of `designed` size, when the
    // form is `size` large.
    struct Control {
        QRect place;
        bool grows = false;   // a grid, list, multi-line text or tab control
        bool frames = false;  // a group box
    };
    static QRect placeFor(const std::vector<Control>& controls, std::size_t index, QSize designed, QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormStretch(QWidget& form, QSize designed);
    void take();
    void apply();

    QWidget& m_form;
    QSize m_designed;
    std::vector<QWidget*> m_widgets;
    std::vector<Control> m_controls;
    bool m_taken = false;
};

} // namespace platform::gui
