/*
 * Lays out the article window and joins its parts: the constructor gives DataWindow the table,
 * then builds the list page and the edit page over that same table object and adds both under
 * their names. The derived window finds pages and controls again through these names.
 */
#include "articles/dtamietartikel_vo.h"

#include "articles/tabmietartikelbrow_vo.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DTAMIETARTIKEL_VO::spec()
{
    static const FormSpec s{"dtaMietArtikel_VO", "DataWindow Caption", {0, 0}, {484, 275}, {"MS Shell Dlg", 8}, {
        {105, "TABCONTROL", Ctl::TabControl, "", {10, 5}, {464, 205}},
        {104, "FIXEDSUCH", Ctl::FixedText, "Suchbegriff:", {28, 220}, {45, 12}},
        {100, "SLESUCHE", Ctl::Edit, "", {74, 219}, {76, 12}, {}, kUpperCase},
        {103, "FIXEDINDEX", Ctl::FixedText, "Index: ", {162, 219}, {26, 13}},
        {101, "CMBINDEX", Ctl::ComboBox, "", {194, 219}, {106, 14}},
        {102, "PSHENDE", Ctl::Button, "&Schließen ", {412, 252}, {58, 12}, "Fenster schließen"},
    }};
    return s;
}

// A table passed in is taken over; with none, the window makes its own dbMiet_Art. The base class
// gets it before the two pages are built, which is why table() and artikel() can be used in the
// initializers.
DTAMIETARTIKEL_VO::DTAMIETARTIKEL_VO(WINSHELL* owner, std::unique_ptr<dbMiet_Art> articles)
    : DataWindow(owner, spec(), articles ? std::move(articles) : std::make_unique<dbMiet_Art>())
    , m_list(new TablePage(TABMIETARTIKELBROW_VO::spec(), *this, table(), QStringLiteral("GRDBROWSER"),
                           TABMIETARTIKELBROW_VO::columns()))
    , m_edit(new TABMIETARTIKELEDIT1(*this, artikel()))
{
    setWindowIcon(Kiv());
    // The list has to be added first: the derived window takes page index 0 to be the list when it
    // decides whether searching is active.
    addPage(QStringLiteral("TABMIETARTIKELBROW"), QStringLiteral("F1 Tabelle"), m_list, PageKind::List,
            QStringLiteral("Artikelverwaltung"));
    addPage(QStringLiteral("TABMIETARTIKELEDIT1"), QStringLiteral("F2 Grunddaten"), m_edit, PageKind::Edit,
            QStringLiteral("ArtikelGrunddaten"));
}
