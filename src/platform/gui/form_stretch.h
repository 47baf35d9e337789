// A form laid out at one size and shown larger (a maximised window): its grids, lists, multi-line
// texts and tab controls take the extra room, and what lies beyond them moves with their edge.
//
// Across: every control beyond the right edge of a growing one moves right; a growing control that
// does not move grows. Down: a control moves down when a growing control stands above it in its
// column (forms stack their rows within columns); a growing control that does not move grows. A
// group box around a control that grows or moves grows with it. A button alone in its row under the
// largest grid's right half keeps to the right edge, those beside its lower half on its left to the
// bottom.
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
