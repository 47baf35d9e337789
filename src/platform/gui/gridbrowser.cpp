#include "platform/gui/gridbrowser.h"

#include "platform/gui/gridbrowser_p.h"

#include "platform/gui/field_edit.h"
#include "platform/gui/field_text.h"

#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPainter>

namespace platform::gui {

using dataserver::FieldValue;

// GridModel

void GridModel::addColorCondition(std::function<bool(int)> condition, QColor background)
{
    m_colors.emplace_back(std::move(condition), background);
}

QColor GridModel::background(int row) const
{
    QColor color;
    for (const auto& [condition, background] : m_colors)
        if (condition(row))
            color = background;
    return color;
}

void GridModel::reload()
{
    beginResetModel();
    QStringList fields;
    for (const GridColumn& column : m_columns)
        fields << column.field;
    m_rows = m_source ? m_source->rows(fields) : std::vector<GridRow>();
    endResetModel();
}

void GridModel::columnsChanged()
{
    reload();
}

int GridModel::rowOf(std::uint32_t id) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].id == id)
            return static_cast<int>(i);
    return -1;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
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
        if (spec.type == 'N' || spec.type == 'F')
            return FieldText::show(value, spec);
        return QString::number(value.toNumber(), 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    switch (value.kind()) {
    case FieldValue::Kind::Date: {
        const runtime::Date date = value.toDate();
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
    if (!m_source || column < 0 || column >= static_cast<int>(m_columns.size()))
        return {};
    return m_source->fieldSpec(m_columns[static_cast<std::size_t>(column)].field);
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const GridColumn& column = m_columns[static_cast<std::size_t>(index.column())];
    const FieldValue& value = m_rows[static_cast<std::size_t>(index.row())].values[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return column.checkBox ? QVariant() : QVariant(text(value, index.column()));
    case Qt::EditRole:
        return column.checkBox ? QVariant(value.toLogic()) : QVariant(FieldText::show(value, fieldSpec(index.column())));
    case Qt::CheckStateRole:
        return column.checkBox ? QVariant(value.toLogic() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
    case Qt::BackgroundRole: {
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
    FieldValue written;
    if (column.checkBox && role == Qt::CheckStateRole)
        written = FieldValue(value.toInt() == Qt::Checked);
    else if (!column.checkBox && role == Qt::EditRole) {
        const auto read = FieldText::read(value.toString(), fieldSpec(index.column()));
        if (!read)
            return false;
        written = *read;
    } else {
        return false;
    }
    GridRow& row = m_rows[static_cast<std::size_t>(index.row())];
    // The source's own notification of this write must not re-read the rows under `row`.
    m_writing = true;
    const bool stored = m_source->setValue(row.id, column.field, written);
    m_writing = false;
    if (!stored)
        return false;
    row.values[static_cast<std::size_t>(index.column())] = written;
    emit dataChanged(index, index);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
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
    setHorizontalHeader(new GridHeader(m_model->columns(), this));
    setModel(m_model);
    setItemDelegate(new FieldDelegate(*m_model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        emit captionClicked(columnField(section));
    });
    connect(this, &QTableView::doubleClicked, this, [this] { emit cellDoubleClicked(); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (m_following || !m_source || !current.isValid())
            return;
        m_following = true;
        m_source->moveTo(m_model->rows()[static_cast<std::size_t>(current.row())].id);
        m_following = false;
    });
}

GridBrowser::~GridBrowser()
{
    if (m_source)
        m_source->setChangeListener({});
}

void GridBrowser::use(GridSource* source)
{
    if (m_source)
        m_source->setChangeListener({});
    m_source = source;
    m_model->setSource(source);
    if (m_source)
        m_source->setChangeListener([this](bool rowsChanged) {
            if (!m_following && !m_model->writing())
                sourceChanged(rowsChanged);
        });
    refresh();
}

int GridBrowser::openColumn(const QString& field)
{
    GridColumn column;
    column.field = field;
    column.caption = m_source ? m_source->fieldSpec(field).label.caption : field;
    if (column.caption.isEmpty())
        column.caption = field;
    m_model->columns().push_back(column);
    m_model->columnsChanged();
    return static_cast<int>(m_model->columns().size()) - 1;
}

void GridBrowser::clearColumns()
{
    m_model->columns().clear();
    m_model->columnsChanged();
}

int GridBrowser::columnCountOpen() const
{
    return static_cast<int>(m_model->columns().size());
}

int GridBrowser::columnOf(const QString& field) const
{
    const auto& columns = m_model->columns();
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
    setColumnWidth(column, width);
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
    setWordWrap(variable);
    if (variable)
        resizeRowsToContents();
}

void GridBrowser::refresh()
{
    m_model->reload();
    if (m_variableHeights)
        resizeRowsToContents();
    followSource();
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
    const int row = m_model->rowOf(m_source->currentId());
    m_following = true;
    if (row >= 0)
        selectRow(row);
    else
        clearSelection();
    m_following = false;
}

int GridBrowser::rowCountShown() const
{
    return m_model->rowCount();
}

QString GridBrowser::cellText(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole).toString();
}

QColor GridBrowser::rowBackground(int row) const
{
    return m_model->background(row);
}

} // namespace platform::gui
