// The designer's page: the bands of the report one under the other, each under a caption strip,
// with their elements drawn where they print. Click selects an element or a band; dragging moves an
// element, dragging its corner handle sizes it; the arrow keys move the selected element by half a
// millimetre (with Shift they size it), Delete removes it. Every change is one undoable step.
// Elements that print one instead of another at one place show one at a time, with their number
// ("2/3"); a click on the one selected shows and selects the next, and those of the other places
// printed under the same condition with it.
#pragma once

#include "platform/report/designer/band_ref.h"
#include "platform/report/designer/design_document.h"
#include "platform/report/text_measure.h"

#include <QWidget>
#include <memory>
#include <optional>

namespace platform::report::designer {

class ReportCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double kStep = 0.5;  // millimetres an arrow key or a drag step moves

    explicit ReportCanvas(DesignDocument& document, QWidget* parent = nullptr);

    void setPixelsPerMm(double pixelsPerMm);
    double pixelsPerMm() const { return m_pixelsPerMm; }

    // The selection: an element (and its band), a band alone, or nothing (the report itself).
    const std::optional<ElementRef>& selectedElement() const { return m_element; }
    const std::optional<BandRef>& selectedBand() const { return m_band; }
    void selectElement(const ElementRef& ref);
    void selectBand(const BandRef& ref);
    void clearSelection();

    // The commands of the keyboard and the menu, on the selected element.
    void moveSelected(double dx, double dy);
    void resizeSelected(double dwidth, double dheight);
    // Removes the selected element, or the selected band when no element is selected.
    void deleteSelected();

    // False for an element hidden behind the alternative shown at its place.
    bool isShown(const ElementRef& ref) const;
    // Where an element or band is drawn, in widget pixels (tests press the mouse there).
    QRectF elementRect(const ElementRef& ref) const;
    QRectF bandRect(const BandRef& ref) const;
    QSize sizeHint() const override;

signals:
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Strip {
        BandRef ref;
        double top = 0;  // of the band's area, below its caption
        double height = 0;
    };
    struct Drag {
        ElementRef ref;
        QPointF start;
        ElementSpec original;
        ElementSpec current;
        bool resize = false;
        bool wasSelected = false;  // a click on it, not a drag, shows its next alternative
    };

    void modelChanged();
    void relayout();
    const Strip* stripOf(const BandRef& ref) const;
    QRectF rectOf(const Strip& strip, const ElementSpec& element) const;
    void paintElement(QPainter& painter, const ElementSpec& element, const QRectF& rect) const;
    void paintHandles(QPainter& painter, const QRectF& rect) const;
    // "2/3" at the corner of the shown one of alternatives.
    void paintAlternativeMark(QPainter& painter, const ElementRef& ref, const QRectF& rect) const;
    // Selects the alternative after `ref`; false when it has none.
    bool showNextAlternative(const ElementRef& ref);
    QRectF handleRect(const QRectF& rect) const;
    std::optional<ElementRef> elementAtPoint(const QPointF& point) const;
    void setElement(const ElementSpec& spec, const QString& text, int mergeKey);
    double captionHeight() const;

    DesignDocument& m_document;
    std::unique_ptr<FontBook> m_fonts;
    std::vector<Strip> m_strips;
    double m_pixelsPerMm = 3;
    double m_height = 0;
    std::optional<ElementRef> m_element;
    std::optional<BandRef> m_band;
    std::optional<Drag> m_drag;
};

} // namespace platform::report::designer
