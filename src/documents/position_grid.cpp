/*
 * Shows the positions of one document by setting a scope on the caller's table object, which the
 * grid reads through m_source. The columns are opened first, scope() follows for the document, and
 * release() comes before the table is closed. Moving and renumbering write through separate table
 * objects in PositionSequence, so the scope is set anew afterwards to show the changed order.
 */
#include "documents/position_grid.h"

#include "documents/position_sequence.h"
#include "platform/gui/message_service.h"

#include <QHeaderView>

using platform::dataserver::FieldValue;
using platform::dataserver::Notification;
using platform::dataserver::ScopeEnd;

PositionGrid::PositionGrid(platform::gui::GridBrowser* grid, DBGRUNDSERVER& positions, const PositionKind& kind)
    : m_grid(grid)
    , m_positions(positions)
    , m_kind(kind)
    , m_source(positions)
{
    // scope() builds its bounds for the key of this tag, so the tag must still be active when
    // scope() is called.
    m_positions.SETORDER(QString::fromLatin1(kind.positionTag));
}

PositionGrid::~PositionGrid()
{
    // m_source is destroyed right after this body, so the grid must let go of it first; the grid
    // itself must still exist here.
    release();
}

void PositionGrid::release()
{
    m_grid->use(nullptr);
}

void PositionGrid::open(const std::vector<Column>& columns)
{
    for (const Column& column : columns) {
        const int at = m_grid->openColumn(QString::fromLatin1(column.field));
        m_grid->setColumnCaption(at, QString::fromUtf8(column.caption));
        m_grid->setColumnWidthPixels(at, column.width);
    }
    m_grid->setColumnCheckBox(m_grid->columnOf(QStringLiteral("A_LEER2")), true);
    m_grid->use(&m_source);
    m_grid->verticalHeader()->hide();
    m_grid->setVariableRowHeights(true);
    QPalette palette = m_grid->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    m_grid->setPalette(palette);
    m_grid->refresh();
}

void PositionGrid::scope(const QString& document)
{
    // Pads to the width of the number in the key: "a123" becomes "A123" and five blanks, with
    // bounds ending in 000 and 999.
    const QString nummer = document.toUpper().leftJustified(9);
    // Held back until both bounds are set, so the grid gets one OrderChanged at the end instead of
    // following each step.
    m_positions.SuspendNotification();
    m_positions.ORDERSCOPE(ScopeEnd::Top, std::nullopt);
    m_positions.ORDERSCOPE(ScopeEnd::Bottom, std::nullopt);
    m_positions.GoTop();
    m_positions.ORDERSCOPE(ScopeEnd::Top, FieldValue(nummer + QStringLiteral("000")));
    m_positions.ORDERSCOPE(ScopeEnd::Bottom, FieldValue(nummer + QStringLiteral("999")));
    m_positions.GoTop();
    m_positions.ResetNotification();
    m_positions.server().notify(Notification::OrderChanged);
}

std::uint32_t PositionGrid::current(const QString& document) const
{
    const QString nummer = document.trimmed().toUpper();
    if (nummer.isEmpty() || m_positions.EoF()
        || m_positions.FIELDGET(m_kind.documentField).toText().trimmed().toUpper() != nummer)
        return 0;
    return m_positions.RECNO();
}

void PositionGrid::move(const QString& document, bool up)
{
    const std::uint32_t recno = current(document);
    if (recno == 0)
        return;
    if (PositionSequence::move(m_kind, document, recno, up))
        scope(document);
    // scope() has gone to the first position; the record number, which the swap leaves alone,
    // leads back to the moved one.
    m_positions.GoTo(recno);
}

void PositionGrid::renumber(const QString& document)
{
    if (document.trimmed().isEmpty() || PositionSequence::renumber(m_kind, document) == 0)
        return;
    scope(document);
    platform::gui::infoBox(QStringLiteral("INFo"),
                           QStringLiteral("Die neue Nummerierung der Positionsanzeigefolge wurde durchgeführt!"));
}
