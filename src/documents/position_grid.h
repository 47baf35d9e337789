// The grid of a document's positions on a window's edit page (orders and invoices): its columns,
// the positions of the current document only (a scope on the document number and the position
// number), the position it stands on, and moving and renumbering positions, which keep the moved
// one selected.
#pragma once

#include "documents/position_kind.h"
#include "platform/gui/gridbrowser.h"
#include "shell/table_grid_source.h"

#include <cstdint>
#include <vector>

class PositionGrid {
public:
    struct Column {
        const char* field;
        const char* caption;
        int width;  // pixels
    };

    // `positions` is the window's own table object of the kind's positions; the grid shows it.
    PositionGrid(platform::gui::GridBrowser* grid, DBGRUNDSERVER& positions, const PositionKind& kind);
    ~PositionGrid();
    PositionGrid(const PositionGrid&) = delete;
    PositionGrid& operator=(const PositionGrid&) = delete;

    // Opens the columns (a logic field as a check box), keeps the selection marked while the grid
    // has not the focus, and shows the positions with rows as high as their texts.
    void open(const std::vector<Column>& columns);
    // Narrows the positions to the document's (its number as stored, 9 characters) and goes to
    // the first.
    void scope(const QString& document);
    // The record of the current position when it belongs to the document; 0 otherwise.
    std::uint32_t current(const QString& document) const;
    // Moves the current position one place up or down; it stays selected.
    void move(const QString& document, bool up);
    // Numbers the document's positions 1, 2, 3 ... anew and says so; nothing for none.
    void renumber(const QString& document);
    void focus() const { m_grid->setFocus(); }
    // The grid no longer shows the positions (before they are closed).
    void release();

private:
    platform::gui::GridBrowser* m_grid;
    DBGRUNDSERVER& m_positions;
    const PositionKind& m_kind;
    TableGridSource m_source;
};
