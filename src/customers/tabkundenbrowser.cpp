/*
 * Shows the customers in a grid arranged by a stored column layout and moves the table as the user
 * types. The base class creates the controls, the constructor looks them up, INITGRID fills the
 * grid, and only then are the signals connected. A caption click lets the grid sort and adapt the
 * search field and its label; typing runs the window's search function on the same table, in
 * whatever order is then set.
 */
#include "customers/tabkundenbrowser.h"

#include "customers/tabkundenbrowser_vo.h"
#include "shell/dlgbrower_edit.h"
#include "shell/feldanzeige_browser.h"
#include "shell/search_seek.h"

#include <QApplication>
#include <QHeaderView>
#include <algorithm>

namespace {

// INITGRID reads the layout under this name and the column dialog edits it under the same one.
const QString kLayout = QStringLiteral("KUNDENDIALOG");

// The sortable columns: field, ascending and descending tag.
const std::vector<ColumnSort> kSortTable = {
    {"K_NUMMER", "K01", "K01-DC"}, {"K_NACHNAME", "K02", "K02-DC"}, {"K_PLZ", "K07", "K07-DC"},
    {"K_ORT", "K08", "K08-DC"},    {"K_LAND", "K04", "K04-DC"},
};

// A layout's alignment value (0 automatic, 1 left, 2 right, 3 centred) as the grid takes it.
Qt::Alignment alignmentOf(const QVariant& value)
{
    // Only the two lowest bits count: 6 is taken as 2 and aligns right, while 0 and 1 both fall to
    // the default, left.
    switch (value.toInt() & 3) {
    case 2:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 3:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

TABKUNDENBROWSER::TABKUNDENBROWSER(platform::gui::CommandHost& owner, dbkunden& customers)
    : FormPage(TABKUNDENBROWSER_VO::spec(), owner)
    , m_customers(customers)
    , m_source(customers)
    , m_grid(control<StandardGrid>(QStringLiteral("GRDKUNDENBROWSER")))
    , m_search(control<platform::gui::FieldEdit>(QStringLiteral("SLESEARCHVAL")))
    , m_label(control<QLabel>(QStringLiteral("TXTSEARCHVAL")))
{
    addCommands<TABKUNDENBROWSER>({{"PSHBROWSEROPRION", &TABKUNDENBROWSER::PSHBROWSEROPRION}});
    INITGRID();
    connect(m_grid, &platform::gui::GridBrowser::captionClicked, this, &TABKUNDENBROWSER::CAPTIONCLICK);
    connect(m_grid, &platform::gui::GridBrowser::cellDoubleClicked, this, [this] {
        // Looked up at the double click and not in the constructor, because the window adds
        // KUNDENTABEDIT1 only after this page has been built. Without such a command nothing
        // happens.
        if (const auto run = command(QStringLiteral("KUNDENTABEDIT1")))
            run();
    });
    connect(m_search, &QLineEdit::textChanged, this, &TABKUNDENBROWSER::EDITCHANGE);
}

TABKUNDENBROWSER::~TABKUNDENBROWSER()
{
    // m_source is a member and is destroyed before the base class deletes the child widgets, so
    // the grid must let go of it first.
    m_grid->use(nullptr);
}

void TABKUNDENBROWSER::INITGRID()
{
    const FELDANZEIGE_BROWSER layout(kLayout, QStringLiteral("NORMALAUFRUF"));
    // Columns before the source: the grid reads the rows once.
    for (const QString& field : layout.FELDNAMENLISTE())
        m_grid->openColumn(field);
    m_grid->use(&m_source);
    m_grid->verticalHeader()->hide();
    const std::vector<ColumnProperties>& properties = layout.FELDEIGENSAFTENLISTE();
    // The index serves both the properties and the grid columns, so the two must be in the same
    // order; the loop stops at the shorter of count and list.
    for (unsigned i = 0; i < layout.FELDANZAHL() && i < properties.size(); ++i) {
        const ColumnProperties& column = properties[i];
        m_grid->setColumnAlignment(int(i), alignmentOf(column.ausrichtung));
        m_grid->setColumnCaption(int(i), column.caption.trimmed());
        // Without a width of its own a column is as wide as its field, or its caption.
        const QFontMetrics metrics = m_grid->fontMetrics();
        // With an average character width of 6, a field of 20 characters needs 120 pixels; a
        // caption of 80 pixels needs 104 with its extra 24, so the column gets 120. A stored width
        // above 0 overrides both.
        const int fieldWidth = metrics.averageCharWidth() * m_customers.FIELDLEN(column.feld);
        const int captionWidth = metrics.horizontalAdvance(column.caption.trimmed()) + 24;
        m_grid->setColumnWidthPixels(int(i), column.laenge > 0 ? column.laenge : std::max(fieldWidth, captionWidth));
    }
    m_grid->InitGridColumnSort(kSortTable);
    m_grid->SetColorZweiteZeile();
}

void TABKUNDENBROWSER::CAPTIONCLICK(const QString& field)
{
    m_grid->MySpecialCaptionClickSearchField(field, m_search, m_label);
}

void TABKUNDENBROWSER::EDITCHANGE()
{
    const QString text = m_search->text().trimmed();
    // Blanks alone count as empty: no search and no beep.
    if (!text.isEmpty()) {
        // Testing m_seek first keeps an unset function from being called, which would throw.
        const bool found = searchSeek(m_customers, [this, &text] { return m_seek && m_seek(m_customers, text); });
        if (!found)
            QApplication::beep();
    }
    // Runs for an empty text too, so typing can continue after every change.
    m_search->setFocus();
}

void TABKUNDENBROWSER::PSHBROWSEROPRION()
{
    // The object is discarded at once; it is created only for what its constructor does with
    // CHECKUSER, before the dialog opens.
    FELDANZEIGE_BROWSER(kLayout, QStringLiteral("CHECKUSER"));
    DLGBROWER_EDIT dialog(this, kLayout);
    dialog.runModal();
}

void TABKUNDENBROWSER::showEvent(QShowEvent* event)
{
    FormPage::showEvent(event);
    // Each time the page is shown the user can type a search term straight away.
    m_search->setFocus();
}
