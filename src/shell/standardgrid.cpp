/*
 * Sorts a grid by its clicked caption and keeps the caption arrows and the search field in step
 * with the order. InitGridColumnSort fills m_parts, one entry per open column, and has to run
 * before the clicks and marks, which find no sortable column without it. A click looks up the
 * column there, changes the order of the source, reads the rows again and passes the result to
 * showArrows. Two sources are told apart by cast: an in-memory table takes an order expression, a
 * file table one of its named orders. For an in-memory table the stored arrow is itself the memory
 * of the last direction.
 */
#include "shell/standardgrid.h"

#include "platform/gui/data_server_source.h"
#include "platform/gui/grid_array_server.h"

#include <QLabel>
#include <QLineEdit>

using platform::gui::DataServerSource;
using platform::gui::GridArrayServer;

namespace {

// The in-memory tables sort by the column's own field; the name "dummy" only marks them sortable.
const QString kInMemoryOrder = QStringLiteral("dummy");

} // namespace

// "A_ART_NR" passes, while "A+B" fails at the plus sign. Letters and digits are judged by Unicode,
// so umlauts pass too.
bool IsRegularOrderExpression(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
            return false;
    return true;
}

StandardGrid::StandardGrid(QWidget* parent)
    : GridBrowser(parent)
{
}

void StandardGrid::InitGridColumnSort(const std::vector<ColumnSort>& table)
{
    setCaptionClicks(true);
    const bool inMemory = dynamic_cast<GridArrayServer*>(source()) != nullptr;
    // Earlier orders and arrows are dropped here, and a column without an entry in the table keeps
    // an empty ascending order, which marks it as not sortable.
    m_parts.assign(static_cast<std::size_t>(columnCountOpen()), {});
    for (int column = 0; column < columnCountOpen(); ++column) {
        for (const ColumnSort& entry : table) {
            if (entry.field.compare(columnField(column), Qt::CaseInsensitive) != 0)
                continue;
            m_parts[static_cast<std::size_t>(column)] = {QString(), inMemory ? kInMemoryOrder : entry.ascending,
                                                         inMemory ? kInMemoryOrder : entry.descending};
            // The first entry for a field wins; later duplicates in the table are ignored.
            break;
        }
    }
}

int StandardGrid::MySpecialCaptionClick(const QString& field)
{
    auto* array = dynamic_cast<GridArrayServer*>(source());
    auto* file = dynamic_cast<DataServerSource*>(source());
    const QString active = file ? file->server().orderName() : array ? array->orderExpression() : QString();

    int found = -1;
    bool wasAscending = false;
    QString newOrder;
    for (int column = 0; column < columnCountOpen() && column < static_cast<int>(m_parts.size()); ++column) {
        const CaptionParts& parts = m_parts[static_cast<std::size_t>(column)];
        if (columnField(column).compare(field, Qt::CaseInsensitive) != 0 || parts.ascending.isEmpty())
            continue;
        if (array) {
            // The arrow still shows the state before this click: "5" means the column stood
            // ascending, so this click has to turn it to descending. No arrow or "6" leads to
            // ascending.
            wasAscending = parts.arrow == QLatin1String("5");
            if (IsRegularOrderExpression(columnField(column))) {
                found = column;
                break;
            }
        } else {
            found = column;
            // Only a column standing in its ascending order turns to descending; from its
            // descending order, or from the order of another column, it goes to ascending.
            newOrder = active == parts.ascending ? parts.descending : parts.ascending;
            break;
        }
    }

    bool descending = false;
    // The rows are read once, below, not on the notifications of the new order and of the move;
    // the table's other views hear of the move afterwards.
    if (file)
        file->server().suspendNotification();
    if (found >= 0 && array) {
        array->clearOrders();
        // The flag asks for descending order, so wasAscending reverses the column. The resulting
        // direction is read back from the source for the arrow.
        array->setOrderExpression(QStringLiteral("Server:") + columnField(found), wasAscending);
        descending = array->orderDescending();
    } else if (found >= 0 && file) {
        if (!newOrder.isEmpty())
            static_cast<void>(file->server().setOrder(newOrder));
        // The direction comes from the order now active, not from the one requested, because the
        // result of setOrder is not looked at. A name ending in "-DC" counts as descending.
        descending = file->server().orderName().endsWith(QLatin1String("-DC"), Qt::CaseInsensitive);
    }
    if (source())
        source()->goTop();
    refresh();
    if (file) {
        file->server().resetNotification();
        file->server().notify(platform::dataserver::Notification::RecordMoved);
    }
    // With found at -1 no column matches, so this clears the arrows of every column.
    showArrows(found, descending);
    return found + 1;
}

void StandardGrid::showArrows(int sorted, bool descending)
{
    for (int column = 0; column < static_cast<int>(m_parts.size()); ++column) {
        const bool isSorted = column == sorted;
        // Both forms of the arrow are set together: the stored digit, which the next click reads,
        // and the visible mark in the caption.
        m_parts[static_cast<std::size_t>(column)].arrow =
            isSorted ? (descending ? QStringLiteral("6") : QStringLiteral("5")) : QString();
        setColumnCaptionEmphasis(column, isSorted);
        setColumnCaptionMark(column, isSorted ? (descending ? QStringLiteral("▼") : QStringLiteral("▲")) : QString());
    }
}

QString StandardGrid::arrow(int column) const
{
    return column >= 0 && column < static_cast<int>(m_parts.size()) ? m_parts[static_cast<std::size_t>(column)].arrow
                                                                    : QString();
}

void StandardGrid::MarkSortedSearchField(const QString& field, QLineEdit* search, QLabel* label)
{
    auto* file = dynamic_cast<DataServerSource*>(source());
    const QString active = file ? file->server().orderName() : QString();
    int sorted = -1;
    for (int column = 0; column < columnCountOpen() && column < static_cast<int>(m_parts.size()); ++column) {
        const CaptionParts& parts = m_parts[static_cast<std::size_t>(column)];
        if (columnField(column).compare(field, Qt::CaseInsensitive) == 0 && !parts.ascending.isEmpty()
            && (active == parts.ascending || active == parts.descending)) {
            sorted = column;
            break;
        }
    }
    // The check of sorted comes first because -1 must not be used as an index.
    showArrows(sorted, sorted >= 0 && active == m_parts[static_cast<std::size_t>(sorted)].descending);
    followSearchField(sorted + 1, search, label);
}

void StandardGrid::MySpecialCaptionClickSearchField(const QString& field, QLineEdit* search, QLabel* label)
{
    followSearchField(MySpecialCaptionClick(field), search, label);
}

void StandardGrid::followSearchField(int sorted, QLineEdit* search, QLabel* label)
{
    const QString text = label->text();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // Cutting at the first blank removes the column named by an earlier call: "Suche für Ort"
    // becomes "Suche" before the new column is added. The fixed part of the label must therefore
    // be a single word.
    label->setText(blank >= 0 ? text.left(blank) : text);
    search->clear();
    search->setEnabled(sorted != 0);
    label->setEnabled(sorted != 0);
    if (sorted != 0)
        label->setText(label->text() + QStringLiteral(" für ") + columnCaption(sorted - 1));
}

void StandardGrid::SetColorZweiteZeile()
{
    // Rows arrive counted from 0, so row 1, the second on screen, gives 2 % 2 == 0 and is tinted.
    addColorCondition([](int row) { return (row + 1) % 2 == 0; }, QColor(0xF8, 0xF8, 0xF8));
}
