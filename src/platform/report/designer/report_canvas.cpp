/*
 * Draws the bands of a report as stacked strips and turns mouse and keyboard input into edits of
 * the shared DesignDocument. The document's changed signal leads to modelChanged, which rebuilds
 * the fonts, drops a selection that no longer exists and calls relayout. Painting and hit testing
 * read the strips made there, so these have to match the model before either runs. A mouse drag
 * works on its own copy of the element and reaches the document on release, while arrow keys edit
 * at once. Selections are positions in the model (band and index), not identities.
 */
#include "platform/report/designer/report_canvas.h"

#include "platform/report/designer/alternatives.h"
#include "platform/report/layout.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform::report::designer {
namespace {

constexpr double kHandle = 6;   // pixels of the sizing handle
constexpr double kTouch = 3;    // pixels around a thin line that still hit it
constexpr int kMoveKey = 1;     // undo merge keys: arrow steps on one element become one step
constexpr int kResizeKey = 2;

// Rounds to the nearest multiple of kStep: 1.3 mm is 2.6 steps, rounded to 3, so 1.5 mm. Half a
// step goes away from zero, so 0.25 becomes 0.5 and -0.25 becomes -0.5.
double snapped(double mm)
{
    return std::round(mm / ReportCanvas::kStep) * ReportCanvas::kStep;
}

// An unknown name falls back to the first font, and an empty list gives 0 as well, so the result
// does not prove that the name exists.
int fontIndex(const ReportModel& model, const QString& name)
{
    for (std::size_t i = 0; i < model.fonts.size(); ++i)
        if (model.fonts[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return 0;
}

int mergeKey(const ElementRef& ref, int operation)
{
    // Packs group, side, band, element and operation into one number, so that steps on different
    // elements or of different kinds get different keys. This holds while band and element indexes
    // stay below 1000 and the operation below 4. Element 3 of band 2 outside groups (group -1),
    // moved: band = 2, key = (2000 + 3) * 4 + 1 = 8013.
    const int band = ((ref.band.group + 1) * 2 + (ref.band.footer ? 1 : 0)) * 1000 + ref.band.index;
    return (band * 1000 + ref.index) * 4 + operation;
}

// A colour name QColor cannot read counts like an empty one, so an invalid colour never reaches
// the painter.
QColor colorOf(const QString& text, const QColor& fallback)
{
    const QColor color(text);
    return text.isEmpty() || !color.isValid() ? fallback : color;
}

// What the designer writes into an element: its text, or its expression in brackets.
QString shownText(const ElementSpec& element)
{
    switch (element.kind) {
    case ElementKind::Text:
    case ElementKind::PageNumber:
        return element.text;
    case ElementKind::Field:
        return QLatin1Char('[') + element.expression + QLatin1Char(']');
    case ElementKind::Picture:
        return QStringLiteral("Bild: ") + element.expression;
    case ElementKind::Bar:
        return QStringLiteral("Balken: ") + element.expression;
    // These two have no text; paintElement returns before asking for it.
    case ElementKind::Line:
    case ElementKind::Box:
        break;
    }
    return {};
}

} // namespace

ReportCanvas::ReportCanvas(DesignDocument& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("DesignerSeite"));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
    connect(&m_document, &DesignDocument::changed, this, &ReportCanvas::modelChanged);
    // The signal reports later changes; this call builds the fonts and strips for the state the
    // document has now, before the first paint needs them.
    modelChanged();
}

void ReportCanvas::setPixelsPerMm(double pixelsPerMm)
{
    m_pixelsPerMm = pixelsPerMm;
    relayout();
}

double ReportCanvas::captionHeight() const
{
    return fontMetrics().height() + 4;
}

void ReportCanvas::modelChanged()
{
    m_fonts = std::make_unique<FontBook>(m_document.model().fonts);
    // A selection the change took away (undo of an insertion, a deleted band) is dropped.
    const ReportModel& model = m_document.model();
    // The refs are checked by position. If an earlier element of the band goes away, the selection
    // stays and now names the one that moved into its index.
    const bool elementGone = m_element && !elementAt(model, *m_element);
    const bool bandGone = m_band && !bandAt(model, *m_band);
    // A lost element leaves its band selected; a lost band takes the element with it, since an
    // element selection without its band must not remain.
    if (elementGone || bandGone) {
        m_element.reset();
        if (bandGone)
            m_band.reset();
        emit selectionChanged();
    }
    relayout();
}

// Stacks the strips from the top, each below its caption. With captions of 20 pixels and 3 pixels
// per mm, a first band of 10 mm lies at 20 to 50 and the next one starts at 70. Pointers from
// stripOf are invalid after this.
void ReportCanvas::relayout()
{
    m_strips.clear();
    const ReportModel& model = m_document.model();
    double y = 0;
    for (const BandRef& ref : bandsInPageOrder(model)) {
        y += captionHeight();
        // A band of height 0 still gets two pixels, so that its area stays visible.
        const double height = std::max(bandAt(model, ref)->height * m_pixelsPerMm, 2.0);
        m_strips.push_back({ref, y, height});
        y += height;
    }
    m_height = y;
    updateGeometry();
    // The scroll area shows the page at the page's own size, so a new layout has to resize the
    // widget itself; updateGeometry alone would not.
    resize(sizeHint());
    update();
}

// Uses m_height, so it is right only after relayout has summed the strips. Rounding up and adding
// a pixel keeps lines on the right and bottom edge inside the widget.
QSize ReportCanvas::sizeHint() const
{
    const double width = paperSize(m_document.model().page).width() * m_pixelsPerMm;
    return {int(std::ceil(width)) + 1, int(std::ceil(m_height)) + 1};
}

const ReportCanvas::Strip* ReportCanvas::stripOf(const BandRef& ref) const
{
    for (const Strip& strip : m_strips)
        if (strip.ref == ref)
            return &strip;
    return nullptr;
}

// Element positions count from the left page margin and the top of the band. With a margin of 10
// mm, x = 5 and 3 pixels per mm, the left edge is at 45. A line with negative width or height
// gives a rectangle of negative size; it is left so because painting needs the direction, and
// callers that test or frame it normalize it.
QRectF ReportCanvas::rectOf(const Strip& strip, const ElementSpec& element) const
{
    const double left = m_document.model().page.left;
    return QRectF((left + element.x) * m_pixelsPerMm, strip.top + element.y * m_pixelsPerMm,
                  element.width * m_pixelsPerMm, element.height * m_pixelsPerMm);
}

QRectF ReportCanvas::elementRect(const ElementRef& ref) const
{
    const Strip* strip = stripOf(ref.band);
    const ElementSpec* element = elementAt(m_document.model(), ref);
    return strip && element ? rectOf(*strip, *element).normalized() : QRectF();
}

QRectF ReportCanvas::bandRect(const BandRef& ref) const
{
    const Strip* strip = stripOf(ref);
    return strip ? QRectF(0, strip->top, width(), strip->height) : QRectF();
}

// Centred on the lower right corner: for a corner at (100, 50) it covers 97 to 103 and 47 to 53.
QRectF ReportCanvas::handleRect(const QRectF& rect) const
{
    return {rect.right() - kHandle / 2, rect.bottom() - kHandle / 2, kHandle, kHandle};
}

void ReportCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ReportModel& model = m_document.model();
    const double paper = paperSize(model.page).width() * m_pixelsPerMm;
    const double left = model.page.left * m_pixelsPerMm;
    const double right = paper - model.page.right * m_pixelsPerMm;
    const QPalette& colors = palette();
    for (const Strip& strip : m_strips) {
        const QRectF caption(0, strip.top - captionHeight(), paper, captionHeight());
        const bool bandSelected = m_band && *m_band == strip.ref;
        painter.fillRect(caption, bandSelected ? colors.highlight() : colors.button());
        painter.setPen(bandSelected ? colors.highlightedText().color() : colors.buttonText().color());
        // Dereferenced without a check because the strips come from the same model and are rebuilt
        // when it changes.
        const BandSpec& band = *bandAt(model, strip.ref);
        painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("%1 (%2 mm)").arg(bandCaption(model, strip.ref),
                                                          QLocale(QLocale::German).toString(band.height)));
        const QRectF area(0, strip.top, paper, strip.height);
        painter.fillRect(area, Qt::white);
        painter.setPen(QPen(QColor(200, 200, 200), 0, Qt::DotLine));
        painter.drawLine(QPointF(left, area.top()), QPointF(left, area.bottom()));
        painter.drawLine(QPointF(right, area.top()), QPointF(right, area.bottom()));
        painter.save();
        // Elements that reach beyond their band are cut off at its edge instead of painting over
        // the next caption. The restore below lifts the clip.
        painter.setClipRect(area);
        for (std::size_t i = 0; i < band.elements.size(); ++i) {
            const ElementRef ref{strip.ref, int(i)};
            if (!isShown(ref))
                continue;
            // During a drag the document still holds the old element, so the moving copy is
            // painted in its place.
            const bool dragged = m_drag && m_drag->ref == ref;
            const ElementSpec& element = dragged ? m_drag->current : band.elements[i];
            paintElement(painter, element, rectOf(strip, element));
            paintAlternativeMark(painter, ref, rectOf(strip, element));
        }
        painter.restore();
    }
    // Drawn after the strips and outside their clipping, so that the frame and the handle stay
    // visible at the edge of a band. While a drag runs, the selected element is the dragged one,
    // as the press selected it.
    if (m_element && elementAt(model, *m_element)) {
        const Strip* strip = stripOf(m_element->band);
        const ElementSpec& element = m_drag ? m_drag->current : *elementAt(model, *m_element);
        paintHandles(painter, rectOf(*strip, element).normalized());
    }
}

void ReportCanvas::paintElement(QPainter& painter, const ElementSpec& element, const QRectF& rect) const
{
    const QColor ink = colorOf(element.color, Qt::black);
    // Thin lines stay at least one pixel wide: 0.1 mm at 3 pixels per mm would be 0.3.
    const double pen = std::max(element.lineWidth * m_pixelsPerMm, 1.0);
    switch (element.kind) {
    case ElementKind::Line:
        painter.setPen(QPen(ink, pen));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    case ElementKind::Box:
        // For a box a line width of 0 means no border, whereas a line is still drawn one pixel
        // wide.
        painter.setPen(element.lineWidth > 0 ? QPen(ink, pen) : QPen(Qt::NoPen));
        painter.setBrush(element.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(colorOf(element.fill, Qt::white)));
        painter.drawRect(rect);
        // The painter is shared with the elements that follow; a brush left set would fill their
        // dotted frames.
        painter.setBrush(Qt::NoBrush);
        return;
    // A bar goes on to the frame and text below, on top of its fill.
    case ElementKind::Bar:
        painter.fillRect(rect, colorOf(element.fill, Qt::lightGray));
        break;
    case ElementKind::Text:
    case ElementKind::Field:
    case ElementKind::Picture:
    case ElementKind::PageNumber:
        break;
    }
    painter.setPen(QPen(QColor(160, 160, 220), 0, Qt::DotLine));
    painter.drawRect(rect);
    const int align = element.align == Align::Right    ? Qt::AlignRight
                      : element.align == Align::Center ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    // Has to be set before the text is shortened, since the shortening measures with the painter's
    // current font.
    painter.setFont(m_fonts->font(fontIndex(m_document.model(), element.font), m_pixelsPerMm, logicalDpiY()));
    painter.setPen(element.kind == ElementKind::Field ? QColor(0, 0, 160) : ink);
    // A text longer than its element ends in "…", so the start of an expression stays readable.
    const QString text = painter.fontMetrics().elidedText(shownText(element), Qt::ElideRight, int(rect.width()));
    painter.drawText(rect, align | Qt::AlignTop | Qt::TextSingleLine, text);
}

// Keeps one element visible per place. If label 0 and field 2 print under condition A, and label 1
// and field 3 under B at the same two places, selecting label 1 shows 1 and 3 and hides 0 and 2.
// Painting and hit testing both ask here, so a hidden element cannot be clicked.
bool ReportCanvas::isShown(const ElementRef& ref) const
{
    const BandSpec* band = bandAt(m_document.model(), ref.band);
    if (!band || ref.index < 0 || ref.index >= int(band->elements.size()))
        return false;
    const std::vector<int> alternatives = alternativesOf(*band, ref.index);
    if (alternatives.size() < 2)
        return true;
    // The alternatives printed under the selected one's condition are shown (its label and its
    // field alike), else the first of each place.
    if (m_element && m_element->band == ref.band && alternativesOf(*band, m_element->index).size() > 1) {
        // If several alternatives of a place share the condition, the first of them is shown. A
        // place with none under it falls through to its own first one.
        const QString& condition = band->elements[std::size_t(m_element->index)].printWhen;
        for (int index : alternatives)
            if (band->elements[std::size_t(index)].printWhen == condition)
                return index == ref.index;
    }
    return alternatives.front() == ref.index;
}

void ReportCanvas::paintAlternativeMark(QPainter& painter, const ElementRef& ref, const QRectF& rect) const
{
    const std::vector<int> alternatives = alternativesOf(*bandAt(m_document.model(), ref.band), ref.index);
    if (alternatives.size() < 2)
        return;
    // The position among the alternatives, not the element index: for indexes 4, 7 and 9, element
    // 7 is number 2 of 3.
    const auto place = std::find(alternatives.begin(), alternatives.end(), ref.index) - alternatives.begin();
    paintAlternativeNumber(painter, rect, font(), int(place) + 1, int(alternatives.size()));
}

bool ReportCanvas::showNextAlternative(const ElementRef& ref)
{
    const std::vector<int> alternatives = alternativesOf(*bandAt(m_document.model(), ref.band), ref.index);
    const auto place = std::find(alternatives.begin(), alternatives.end(), ref.index);
    if (alternatives.size() < 2 || place == alternatives.end())
        return false;
    // Wraps round, so after the last of 4, 7, 9 comes 4 again. Selecting it is enough to bring it
    // into view, because isShown follows the condition of the selection.
    const auto next = std::next(place) == alternatives.end() ? alternatives.begin() : std::next(place);
    selectElement({ref.band, *next});
    return true;
}

void ReportCanvas::paintHandles(QPainter& painter, const QRectF& rect) const
{
    painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(-1, -1, 1, 1));
    painter.fillRect(handleRect(rect), palette().highlight());
}

std::optional<ElementRef> ReportCanvas::elementAtPoint(const QPointF& point) const
{
    const ReportModel& model = m_document.model();
    for (const Strip& strip : m_strips) {
        if (point.y() < strip.top || point.y() > strip.top + strip.height)
            continue;
        // The touch margin below also gives a line of height 0 an area: its bare rectangle would
        // contain no point.
        const auto& elements = bandAt(model, strip.ref)->elements;
        // The element drawn last lies on top.
        for (std::size_t i = elements.size(); i-- > 0;)
            if (isShown({strip.ref, int(i)})
                && rectOf(strip, elements[i]).normalized().adjusted(-kTouch, -kTouch, kTouch, kTouch).contains(point))
                return ElementRef{strip.ref, int(i)};
    }
    return std::nullopt;
}

// Sets element and band together, so a selected element has its band selected too. A ref the model
// does not hold is ignored and the old selection stays.
void ReportCanvas::selectElement(const ElementRef& ref)
{
    if (!elementAt(m_document.model(), ref))
        return;
    m_element = ref;
    m_band = ref.band;
    emit selectionChanged();
    update();
}

void ReportCanvas::selectBand(const BandRef& ref)
{
    if (!bandAt(m_document.model(), ref))
        return;
    m_element.reset();
    m_band = ref;
    emit selectionChanged();
    update();
}

void ReportCanvas::clearSelection()
{
    m_element.reset();
    m_band.reset();
    emit selectionChanged();
    update();
}

// Needs a selected element; callers check or set it first. Steps with the same key can merge in
// the undo history.
void ReportCanvas::setElement(const ElementSpec& spec, const QString& text, int key)
{
    // A copy, because the change signal can reset m_element while the edit is still running.
    const ElementRef ref = *m_element;
    m_document.edit(text, [&](ReportModel& model) { *elementAt(model, ref) = spec; }, key);
}

void ReportCanvas::moveSelected(double dx, double dy)
{
    const ElementSpec* element = m_element ? elementAt(m_document.model(), *m_element) : nullptr;
    if (!element)
        return;
    // Works on a copy, so the model changes only inside edit. The step is added without snapping:
    // x = 1.3 goes to 1.8. Movement stops at 0, with no limit to the right or below.
    ElementSpec moved = *element;
    moved.x = std::max(0.0, moved.x + dx);
    moved.y = std::max(0.0, moved.y + dy);
    setElement(moved, QStringLiteral("Element verschieben"), mergeKey(*m_element, kMoveKey));
}

void ReportCanvas::resizeSelected(double dwidth, double dheight)
{
    const ElementSpec* element = m_element ? elementAt(m_document.model(), *m_element) : nullptr;
    if (!element)
        return;
    ElementSpec sized = *element;
    // A line may run in any direction; other elements keep a size of at least one step.
    const double least = element->kind == ElementKind::Line ? -1e9 : kStep;
    // For a line -1e9 stands for no limit. For other kinds just the width is held at one step; the
    // height may shrink to 0, as it may when dragged.
    sized.width = std::max(least, sized.width + dwidth);
    sized.height = std::max(element->kind == ElementKind::Line ? -1e9 : 0.0, sized.height + dheight);
    setElement(sized, QStringLiteral("Elementgröße ändern"), mergeKey(*m_element, kResizeKey));
}

void ReportCanvas::deleteSelected()
{
    if (m_element) {
        const ElementRef ref = *m_element;
        m_document.edit(QStringLiteral("Element löschen"), [&](ReportModel& model) {
            auto& elements = bandAt(model, ref.band)->elements;
            elements.erase(elements.begin() + ref.index);
        });
        // After the erase the old index could name the following element. Selecting the band
        // instead means that a second Delete removes the band.
        selectBand(ref.band);
        return;
    }
    if (!m_band)
        return;
    const BandRef ref = *m_band;
    m_document.edit(QStringLiteral("Band löschen"), [&](ReportModel& model) {
        // Group -1 marks a band in model.bands; otherwise it lies in the header or footer list of
        // its group. The group itself stays, even when its last band goes.
        if (ref.group < 0) {
            model.bands.erase(model.bands.begin() + ref.index);
            return;
        }
        auto& group = model.groups[std::size_t(ref.group)];
        auto& bands = ref.footer ? group.footers : group.headers;
        bands.erase(bands.begin() + ref.index);
    });
    clearSelection();
}

void ReportCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    // The handle of the selected element wins over the elements around it.
    if (m_element) {
        // The area that takes the press is two pixels wider on each side than the handle drawn.
        const QRectF rect = elementRect(*m_element);
        if (handleRect(rect).adjusted(-2, -2, 2, 2).contains(point)) {
            const ElementSpec& spec = *elementAt(m_document.model(), *m_element);
            m_drag = Drag{*m_element, point, spec, spec, true};
            return;
        }
    }
    if (const auto hit = elementAtPoint(point)) {
        // Has to be read before selectElement, which would make it true for each hit. Release uses
        // it to tell a second click from the first.
        const bool wasSelected = m_element == hit;
        selectElement(*hit);
        // Read after selectElement, whose signal runs its listeners first; the drag then keeps two
        // copies and no pointer into the model.
        const ElementSpec& spec = *elementAt(m_document.model(), *hit);
        m_drag = Drag{*hit, point, spec, spec, false, wasSelected};
        return;
    }
    // No element was hit, so the height alone decides, and the caption counts as part of its band.
    // Below the last band the selection is cleared.
    for (const Strip& strip : m_strips)
        if (point.y() >= strip.top - captionHeight() && point.y() <= strip.top + strip.height) {
            selectBand(strip.ref);
            return;
        }
    clearSelection();
}

void ReportCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag)
        return;
    const QPointF delta = (event->position() - m_drag->start) / m_pixelsPerMm;
    ElementSpec& current = m_drag->current;
    // Starts again from the original on each move, so rounding does not add up. An element at x =
    // 10 dragged 2 pixels at 3 pixels per mm would be at 10.67 and snaps to 10.5.
    current = m_drag->original;
    if (m_drag->resize) {
        current.width = snapped(current.width + delta.x());
        current.height = snapped(current.height + delta.y());
        if (current.kind != ElementKind::Line) {
            current.width = std::max(kStep, current.width);
            current.height = std::max(0.0, current.height);
        }
    } else {
        current.x = std::max(0.0, snapped(current.x + delta.x()));
        current.y = std::max(0.0, snapped(current.y + delta.y()));
    }
    update();
}

void ReportCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_drag || event->button() != Qt::LeftButton)
        return;
    // The drag ends before the document changes, so repaints that follow show the model and no
    // longer the copy.
    const Drag drag = *m_drag;
    m_drag.reset();
    // A click without movement on the element already selected steps to its next alternative. If
    // it has none, the release goes on below.
    if (!drag.resize && drag.wasSelected && drag.current == drag.original && showNextAlternative(drag.ref))
        return;
    // setElement writes to the selected element, so the selection is put back on the dragged one.
    m_element = drag.ref;
    // mergeKey never gives -1, so a drag does not share a key with arrow steps.
    setElement(drag.current, drag.resize ? QStringLiteral("Elementgröße ändern") : QStringLiteral("Element verschieben"),
               -1);
    update();
}

void ReportCanvas::keyPressEvent(QKeyEvent* event)
{
    double dx = 0;
    double dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -kStep; break;
    case Qt::Key_Right: dx = kStep; break;
    case Qt::Key_Up: dy = -kStep; break;
    case Qt::Key_Down: dy = kStep; break;
    case Qt::Key_Delete:
        deleteSelected();
        return;
    // Other keys go to the base class, which lets the parent widgets handle them.
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        resizeSelected(dx, dy);
    else
        moveSelected(dx, dy);
}

} // namespace platform::report::designer
