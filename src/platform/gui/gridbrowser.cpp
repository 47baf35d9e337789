/*
 * Shows a window of a source's records in a QTableView and moves that window instead of scrolling
 * a full table. Keys, wheel and scroll bar become a GridWindowRequest, which GridBrowser::load
 * passes through GridModel::load to the source; the rows that come back replace the model's, and
 * then row heights, column widths, scroll bar and selection are brought in line, in that order.
 * The selection and the source's cursor follow each other, with m_following stopping one from
 * echoing the other. Edits go through GridModel::setData to the source, whose notification is
 * ignored meanwhile. Row numbers here count from the window's first row, not from the start of the
 * order.
 */
#include "platform/gui/gridbrowser.h"

#include "platform/gui/gridbrowser_p.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

namespace platform::gui {

using dataserver::FieldValue;

namespace {

// The scroll bar's range for the relative place of the window in the order.
constexpr int kScrollScale = 1000;
// Rows read beyond those in view.
constexpr int kMarginRows = 20;

} // namespace

// GridModel

void GridModel::addColorCondition(std::function<bool(int)> condition, QColor background)
{
    // Conditions are kept in the order they were added, which decides between them in
    // background(). Nothing removes one, so they outlast clearColumns and a change of source.
    m_colors.emplace_back(std::move(condition), background);
}

QColor GridModel::background(int row) const
{
    // When several conditions hold for a row, the one added last wins. When none holds, the colour
    // stays invalid, which data() turns into no background at all.
    QColor color;
    for (const auto& [condition, background] : m_colors)
        if (condition(row))
            color = background;
    return color;
}

void GridModel::load(GridWindowRequest request)
{
    // The reset makes the view drop its selection and current index, so GridBrowser::load selects
    // the current record again afterwards. Indexes taken before a load must not be used after it.
    beginResetModel();
    // The fields go out in column order, so that values[i] of each row belongs to column i; data()
    // and setData() index by that. Callers leave request.fields empty.
    for (const GridColumn& column : m_columns)
        request.fields << column.field;
    // Without a source the window is empty and counts as both top and bottom of the order.
    m_window = m_source ? m_source->window(request) : GridWindow();
    endResetModel();
}

// Finds a record only among the rows read, margin included; -1 means it is outside the window, not
// that the source lacks it.
int GridModel::rowOf(std::uint32_t id) const
{
    const auto& rows = m_window.rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_window.rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString GridModel::text(const FieldValue& value, int column) const
{
    // Numbers with the decimals of their field, as the edits show them.
    if (value.kind() == FieldValue::Kind::Number) {
        const dataserver::FieldSpec spec = fieldSpec(column);
        // Other numbers take the shortest form that keeps their value, with a decimal comma: 2.5
        // becomes 2,5.
        if (spec.type == 'N' || spec.type == 'F')
            return FieldText::show(value, spec);
        return QString::number(value.toNumber(), 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    switch (value.kind()) {
    case FieldValue::Kind::Date: {
        const runtime::Date date = value.toDate();
        // An empty date shows as a blank cell.
        return date.isEmpty() ? QString() : QString::fromStdString(date.toGerman());
    }
    case FieldValue::Kind::Logic:
        return value.toLogic() ? QStringLiteral("J") : QStringLiteral("N");
    default:
        return value.toText().trimmed();
    }
}

dataserver::FieldSpec GridModel::fieldSpec(int column) const
{
    // The bounds check lets callers pass any column; they get a blank description for one that is
    // not open.
    if (!m_source || column < 0 || column >= static_cast<int>(m_columns.size()))
        return {};
    return m_source->fieldSpec(m_columns[static_cast<std::size_t>(column)].field);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    // This relies on each row holding a value for each open column, so a change to the columns has
    // to be followed by a load.
    const FieldValue& value = m_window.rows[static_cast<std::size_t>(index.row())].values[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column gives no text, so the cell shows the box alone; its state goes out
        // under CheckStateRole.
        return column.checkBox ? QVariant() : QVariant(text(value, index.column()));
    case Qt::EditRole:
        return column.checkBox ? QVariant(value.toLogic()) : QVariant(FieldText::show(value, fieldSpec(index.column())));
    case Qt::CheckStateRole:
        return column.checkBox ? QVariant(value.toLogic() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    case Qt::BackgroundRole: {
        // Conditions are given the row within the window, so the same number means another record
        // once the window has moved.
        const QColor color = background(index.row());
        return color.isValid() ? QVariant(color) : QVariant();
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_source)
        return false;
    const GridColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    if (!column.editable)
        return false;
    // Each kind of column accepts one role: a check box its check state, any other column the
    // edited text. Other combinations are refused before the source is asked.
    FieldValue written;
    if (column.checkBox && role == Qt::CheckStateRole)
        written = FieldValue(value.toInt() == Qt::Checked);
    else if (!column.checkBox && role == Qt::EditRole) {
        // Text that cannot be read as a value of the field ends the edit here, with both source
        // and cell unchanged.
        const auto read = FieldText::read(value.toString(), fieldSpec(index.column()));
        if (!read)
            return false;
        written = *read;
    } else {
        return false;
    }
    GridRow& row = m_window.rows[static_cast<std::size_t>(index.row())];
    // The source's own notification of this write must not re-read the rows under `row`.
    m_writing = true;
    // The change listener set in GridBrowser::use tests writing() and drops the notification,
    // since a reload would replace the vector that `row` refers into.
    const bool stored = m_source->setValue(row.id, column.field, written);
    m_writing = false;
    if (!stored)
        return false;
    // The window's copy changes only after the source has accepted the value, so a refused write
    // leaves the old value on show.
    row.values[static_cast<std::size_t>(index.column())] = written;
    emit dataChanged(index, index);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections without a column are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(m_columns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = m_columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return column.caption;
    if (role == Qt::FontRole && column.emphasis) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid())
        return flags;
    const GridColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    // A column is either checkable or editable as text, matching the roles setData accepts.
    if (column.editable)
        flags |= column.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

// FieldDelegate

FieldDelegate::FieldDelegate(const GridModel& model, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_model(model)
{
}

QWidget* FieldDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // The editor is set up from the field's description instead of being chosen by the type of the
    // cell's value, as the base class would do. The view deletes it when editing ends.
    auto* edit = new FieldEdit(parent);
    edit->setField(m_model.fieldSpec(index.column()));
    return edit;
}

// GridHeader

GridHeader::GridHeader(const std::vector<GridColumn>& columns, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_columns(columns)
{
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The base class leaves its clip on the painter.
    painter->save();
    // The base class paints the caption first, because the mark is drawn over it.
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex < 0 || logicalIndex >= static_cast<int>(m_columns.size()))
        return;
    const QString& mark = m_columns[static_cast<std::size_t>(logicalIndex)].mark;
    if (mark.isEmpty())
        return;
    // A 13-pixel area whose left edge lies 17 pixels left of the cell's right edge.
    const QRect area(rect.right() - 17, rect.top(), 13, rect.height());
    painter->save();
    // The fill covers any caption text reaching under the mark. With the cell's right edge at 99,
    // the area runs from 82 to 94.
    painter->fillRect(area, palette().button());
    painter->setPen(palette().buttonText().color());
    painter->drawText(area, Qt::AlignCenter, mark);
    painter->restore();
}

// GridBrowser

GridBrowser::GridBrowser(QWidget* parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    // The header keeps a reference to the model's column vector, so the model must exist first.
    // The vector itself stays in place when columns are added, though its elements may move.
    setHorizontalHeader(new GridHeader(m_model->columns(), this));
    // Setting the model gives the view a new selection model, so the connection to
    // selectionModel() below has to come after this.
    setModel(m_model);
    setItemDelegate(new FieldDelegate(*m_model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // Tab leaves the grid for the next control; the arrow keys move between the cells.
    setTabKeyNavigation(false);
    // This height is also what pageRows divides by: a font height of 16 gives rows of 22 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Captions report no clicks until setCaptionClicks turns them on.
    horizontalHeader()->setSectionsClickable(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        emit captionClicked(columnField(section));
    });
    connect(this, &QTableView::doubleClicked, this, [this] { emit cellDoubleClicked(); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (m_following || !m_source || !current.isValid())
            return;
        // moveTo may report the change at once; the listener ignores it while this flag is set, as
        // the selected row is already the right one.
        m_following = true;
        m_source->moveTo(m_model->rows()[static_cast<std::size_t>(current.row())].id);
        m_following = false;
    });
}

GridBrowser::~GridBrowser()
{
    // The listener captures this grid, so it must be gone before the grid is. The source therefore
    // has to outlive the grid, or be detached with use(nullptr) first.
    if (m_source)
        m_source->setChangeListener({});
}

void GridBrowser::use(GridSource* source)
{
    // The former source must stop calling this grid before the pointer to it is replaced.
    if (m_source)
        m_source->setChangeListener({});
    m_source = source;
    m_model->setSource(source);
    if (m_source)
        m_source->setChangeListener([this](bool rowsChanged) {
            // Changes that the grid itself causes, by moving the cursor or writing a cell, are not
            // answered with a reload.
            if (!m_following && !m_model->writing())
                sourceChanged(rowsChanged);
        });
    // This also runs for nullptr, where the load empties the grid.
    refresh();
}

int GridBrowser::openColumn(const QString& field)
{
    GridColumn column;
    column.field = field;
    column.caption = m_source ? m_source->fieldSpec(field).label.caption : field;
    if (column.caption.isEmpty())
        column.caption = field;
    // From here until the reload the model has one column more than its rows have values, so
    // refresh must follow directly.
    m_model->columns().push_back(column);
    refresh();
    return static_cast<int>(m_model->columns().size()) - 1;
}

void GridBrowser::clearColumns()
{
    m_model->columns().clear();
    refresh();
}

int GridBrowser::columnCountOpen() const
{
    return static_cast<int>(m_model->columns().size());
}

int GridBrowser::columnOf(const QString& field) const
{
    const auto& columns = m_model->columns();
    // Field names match regardless of case; if a field is open twice, its first column is
    // returned.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString GridBrowser::columnField(int column) const
{
    return column >= 0 && column < columnCountOpen() ? m_model->columns()[static_cast<std::size_t>(column)].field : QString();
}

QString GridBrowser::columnCaption(int column) const
{
    return column >= 0 && column < columnCountOpen() ? m_model->columns()[static_cast<std::size_t>(column)].caption : QString();
}

void GridBrowser::setColumnCaption(int column, const QString& caption)
{
    if (column < 0 || column >= columnCountOpen())
        return;
    m_model->columns()[static_cast<std::size_t>(column)].caption = caption;
    emit m_model->headerDataChanged(Qt::Horizontal, column, column);
}

void GridBrowser::setColumnWidthPixels(int column, int width)
{
    // The width given is a lower bound: 40 pixels for a column whose content needs 90 ends at 90,
    // if the grid is that wide.
    setColumnWidth(column, width);
    widenColumns();
}

void GridBrowser::widenColumns()
{
    // Never wider than the grid, so that no column hides all others; the tooltip shows the rest.
    const int widest = isVisible() ? std::max(viewport()->width(), 1) : std::numeric_limits<int>::max();
    for (int column = 0; column < columnCountOpen(); ++column) {
        // In a view 300 wide, a column of 100 with a cell needing 420 and a caption needing 80
        // grows to 300. Columns are never narrowed here, so a wider setting stays.
        const int needed = std::min(widest, std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column)));
        if (needed > columnWidth(column))
            setColumnWidth(column, needed);
    }
}

QString GridBrowser::cellToolTip(int row, int column) const
{
    const QModelIndex index = m_model->index(row, column);
    // A cell that fits gets no tip, and neither does a check-box column, which has no display
    // text.
    if (!index.isValid() || sizeHintForIndex(index).width() <= columnWidth(column))
        return {};
    return index.data(Qt::DisplayRole).toString();
}

void GridBrowser::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0 || column >= columnCountOpen())
        return;
    m_model->columns()[static_cast<std::size_t>(column)].alignment = alignment;
    viewport()->update();
}

void GridBrowser::setColumnEditable(int column, bool editable)
{
    if (column >= 0 && column < columnCountOpen())
        m_model->columns()[static_cast<std::size_t>(column)].editable = editable;
}

void GridBrowser::setColumnCheckBox(int column, bool checkBox)
{
    if (column < 0 || column >= columnCountOpen())
        return;
    m_model->columns()[static_cast<std::size_t>(column)].checkBox = checkBox;
    viewport()->update();
}

void GridBrowser::setColumnCaptionEmphasis(int column, bool emphasis)
{
    if (column < 0 || column >= columnCountOpen())
        return;
    m_model->columns()[static_cast<std::size_t>(column)].emphasis = emphasis;
    emit m_model->headerDataChanged(Qt::Horizontal, column, column);
}

void GridBrowser::setColumnCaptionMark(int column, const QString& mark)
{
    if (column < 0 || column >= columnCountOpen())
        return;
    m_model->columns()[static_cast<std::size_t>(column)].mark = mark;
    // The mark is painted by GridHeader straight from the column and is not part of headerData, so
    // a repaint of the header is enough.
    horizontalHeader()->viewport()->update();
}

void GridBrowser::addColorCondition(std::function<bool(int row)> condition, QColor background)
{
    m_model->addColorCondition(std::move(condition), background);
    viewport()->update();
}

void GridBrowser::setCaptionClicks(bool enabled)
{
    horizontalHeader()->setSectionsClickable(enabled);
}

void GridBrowser::setVariableRowHeights(bool variable)
{
    m_variableHeights = variable;
    // Wrapping lets long text take several lines, which is what makes a row grow; load() measures
    // the rows again for each new window.
    setWordWrap(variable);
    if (variable)
        resizeRowsToContents();
}

void GridBrowser::refresh()
{
    GridWindowRequest request;
    const std::uint32_t current = m_source ? m_source->currentId() : 0;
    if (current != 0) {
        // The row has to be looked up before the load replaces the window.
        const int row = m_model->rowOf(current);
        request.from = GridWindowRequest::From::Record;
        request.id = current;
        // A current record in view keeps its row: at row 4 the offset is -4, so the window starts
        // four records before it. One out of view becomes the first row.
        request.offset = row >= 0 && row < rowCountVisible() ? -row : 0;
    } else if (!m_model->rows().empty()) {
        request.from = GridWindowRequest::From::Record;
        request.id = m_model->rows().front().id;
    }
    load(request);
}

void GridBrowser::load(GridWindowRequest request)
{
    // Remembered so that resizeEvent can tell whether a new height changes the number of rows
    // needed.
    m_loadedPage = pageRows();
    request.shown = m_loadedPage;
    request.margin = kMarginRows;
    m_model->load(std::move(request));
    // Heights come first, because the scroll position and the selection below both depend on
    // rowCountVisible.
    if (m_variableHeights)
        resizeRowsToContents();
    widenColumns();
    showScrollPosition();
    selectCurrent();
}

void GridBrowser::loadFrom(GridWindowRequest::From from)
{
    GridWindowRequest request;
    request.from = from;
    load(request);
}

void GridBrowser::scrollRows(std::int64_t rows)
{
    if (rows == 0 || m_model->rows().empty())
        return;
    const GridWindow& window = m_model->window();
    // Reaching atBottom is not enough to stop, since the last record may still lie in the margin:
    // with 30 rows read and 10 in view there is more to scroll.
    if ((rows < 0 && window.atTop) || (rows > 0 && window.atBottom && m_model->rowCount() <= rowCountVisible()))
        return;
    GridWindowRequest request;
    request.from = GridWindowRequest::From::Record;
    request.id = m_model->rows().front().id;
    request.offset = rows;
    load(request);
}

QModelIndex GridBrowser::rowInView(int target, int column)
{
    if (target < 0) {
        scrollRows(target);
        target = 0;
    } else if (const int visible = rowCountVisible(); target >= visible) {
        // With 10 rows in view, target 10 scrolls by one and lands on row 9, the last in view. The
        // count is taken again afterwards because the new rows may differ in height.
        scrollRows(target - (visible - 1));
        target = rowCountVisible() - 1;
    }
    return m_model->index(std::clamp(target, 0, std::max(0, m_model->rowCount() - 1)), column);
}

QModelIndex GridBrowser::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!m_source || m_model->rowCount() == 0)
        return QTableView::moveCursor(action, modifiers);
    // Row and column are copied out as numbers here, since a load below invalidates the index.
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    const int column = current.isValid() ? current.column() : 0;
    const int visible = rowCountVisible();
    switch (action) {
    case MoveUp:
        return rowInView(row - 1, column);
    case MoveDown:
        return rowInView(row + 1, column);
    case MovePageUp:
        // The first press goes to the top row, the next moves the window. With 10 rows in view,
        // row 0 gives target -9, so the former top row becomes the last one in view.
        return rowInView(row > 0 ? 0 : 1 - visible, column);
    case MovePageDown:
        // Likewise downwards: row 9 of 10 gives target 18, a scroll by 9, and the former last row
        // becomes the first.
        return rowInView(row < visible - 1 ? visible - 1 : row + visible - 1, column);
    case MoveHome:
    case MoveEnd:
        // Without Ctrl these keys are left to the base class and the window stays.
        if (!(modifiers & Qt::ControlModifier))
            break;
        loadFrom(action == MoveHome ? GridWindowRequest::From::Top : GridWindowRequest::From::Bottom);
        // Rows may be taller than the default, so the last row in view is worked out anew instead
        // of taken from the rows asked for.
        return m_model->index(action == MoveHome ? 0 : std::min(rowCountVisible(), m_model->rowCount()) - 1, column);
    default:
        break;
    }
    return QTableView::moveCursor(action, modifiers);
}

void GridBrowser::wheelEvent(QWheelEvent* event)
{
    if (!m_source || event->angleDelta().y() == 0) {
        QTableView::wheelEvent(event);
        return;
    }
    // Fine wheels and touchpads send parts of a notch, which add up here: three steps of 50 make
    // 150, giving one notch of 120 and a rest of 30. A positive delta means up, hence the minus
    // sign below.
    m_wheelDelta += event->angleDelta().y();
    const int notches = m_wheelDelta / QWheelEvent::DefaultDeltasPerStep;
    m_wheelDelta %= QWheelEvent::DefaultDeltasPerStep;
    scrollRows(-static_cast<std::int64_t>(notches) * QApplication::wheelScrollLines());
    event->accept();
}

void GridBrowser::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Only a change in the number of rows that fit is worth a read: with rows of 22 pixels,
    // growing from 230 to 240 still fits 10, while 242 fits 11.
    if (m_source && pageRows() != m_loadedPage)
        refresh();
}

void GridBrowser::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Now that the grid is visible, widenColumns can measure against the width of the view.
    widenColumns();
}

bool GridBrowser::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = index.isValid() ? cellToolTip(index.row(), index.column()) : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    return true;
}

void GridBrowser::updateGeometries()
{
    QTableView::updateGeometries();
    // The base class sets the scroll bar by the rows in the model, which are just the window; this
    // puts it back on the scale of the whole order.
    showScrollPosition();
}

// The bar's value is a place on the scale of 0 to 1000, not a row, so a vertical step derived from
// it has no meaning for the rows shown. Sideways scrolling works as usual.
void GridBrowser::scrollContentsBy(int dx, int dy)
{
    // The window is always shown from its first row; moving it is the source's work.
    QTableView::scrollContentsBy(dx, m_source ? 0 : dy);
}

void GridBrowser::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    showScrollPosition();
}

void GridBrowser::verticalScrollbarAction(int action)
{
    if (!m_source) {
        QTableView::verticalScrollbarAction(action);
        return;
    }
    using From = GridWindowRequest::From;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        scrollRows(1);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        scrollRows(-1);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        // A page on the scroll bar moves by all the rows in view, while the page keys keep one row
        // of overlap.
        scrollRows(rowCountVisible());
        break;
    case QAbstractSlider::SliderPageStepSub:
        scrollRows(-rowCountVisible());
        break;
    case QAbstractSlider::SliderToMinimum:
        loadFrom(From::Top);
        break;
    case QAbstractSlider::SliderToMaximum:
        loadFrom(From::Bottom);
        break;
    case QAbstractSlider::SliderMove: {
        // During an action the bar has already moved its slider position but not yet its value, so
        // the position is read.
        const int at = verticalScrollBar()->sliderPosition();
        if (at <= 0 || at >= kScrollScale) {
            loadFrom(at <= 0 ? From::Top : From::Bottom);
            break;
        }
        GridWindowRequest request;
        request.from = From::Position;
        // A slider at 250 asks for relative place 0.25; the two ends were handled above, as exact
        // requests for top and bottom.
        request.position = static_cast<double>(at) / kScrollScale;
        load(request);
        break;
    }
    default:
        break;
    }
    // After this slot the bar takes its slider position as its value, so the position is first set
    // to the place actually loaded.
    showScrollPosition();
}

void GridBrowser::showScrollPosition()
{
    QScrollBar* bar = verticalScrollBar();
    // A slider held by the mouse is left alone, or it would jump away from the pointer while being
    // dragged.
    if (!m_source || bar->isSliderDown())
        return;
    const GridWindow& window = m_model->window();
    const bool allInView = window.atBottom && m_model->rowCount() <= rowCountVisible();
    // An empty range means the whole order is in view and there is nothing to scroll.
    bar->setRange(0, window.atTop && allInView ? 0 : kScrollScale);
    bar->setSingleStep(1);
    bar->setPageStep(kScrollScale / 10);
    if (window.atTop)
        bar->setValue(0);
    else
        bar->setValue(allInView ? kScrollScale : static_cast<int>(window.position * kScrollScale + 0.5));
}

void GridBrowser::sourceChanged(bool rowsChanged)
{
    if (rowsChanged)
        refresh();
    else
        followSource();
}

void GridBrowser::followSource()
{
    if (!m_source)
        return;
    const std::uint32_t current = m_source->currentId();
    const int row = m_model->rowOf(current);
    // Without a current record, selectCurrent clears the selection and the window stays where it
    // is.
    if (current == 0 || (row >= 0 && row < rowCountVisible())) {
        selectCurrent();
        return;
    }
    // A record out of view (found by a seek, say) comes into view: below it at the last row.
    GridWindowRequest request;
    request.from = GridWindowRequest::From::Record;
    request.id = current;
    // A record in the margin below moves up just far enough: with 10 rows in view the offset is
    // -9, which puts it on the last row. One outside the rows read becomes the first row.
    request.offset = row < 0 ? 0 : 1 - rowCountVisible();
    load(request);
}

void GridBrowser::selectCurrent()
{
    const int row = m_source ? m_model->rowOf(m_source->currentId()) : -1;
    // The selection changes made here come from the source, so the currentRowChanged handler must
    // not send them back as a moveTo.
    m_following = true;
    // A current record that was read but lies in the margin counts as out of view and leaves
    // nothing selected.
    if (row >= 0 && row < rowCountVisible())
        selectRow(row);
    else
        clearSelection();
    m_following = false;
}

int GridBrowser::pageRows() const
{
    // Uses the default height, so it can be asked before rows are loaded; rowCountVisible measures
    // the actual rows. At least one row is asked for, however low the view is.
    return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
}

int GridBrowser::rowCountVisible() const
{
    const int rows = m_model->rowCount();
    const int height = viewport()->height();
    int visible = 0;
    for (int bottom = 0; visible < rows; ++visible) {
        // In a view 100 high, three rows of 40 end at 40, 80 and 120, so two count as wholly in
        // view.
        bottom += rowHeight(visible);
        if (bottom > height)
            break;
    }
    // At least 1 even for an empty grid or a row taller than the view, so callers can subtract one
    // for the last row.
    return std::max(1, visible);
}

int GridBrowser::rowCountShown() const
{
    return m_model->rowCount();
}

QString GridBrowser::cellText(int row, int column) const
{
    // A check-box column gives an empty text here, as does a cell outside the window.
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

QColor GridBrowser::rowBackground(int row) const
{
    return m_model->background(row);
}

} // namespace platform::gui
