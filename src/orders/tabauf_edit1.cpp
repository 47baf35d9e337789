/*
 * Sets up the edit page on top of the layout in TABAUF_EDIT1_VO: input pictures, colours, the
 * position grid and its context menu. Controls are looked up by the names in that layout, so a
 * name changed there has to be changed here too.
 */
#include "orders/tabauf_edit1.h"

#include "orders/mendtamiet_auft_vo.h"
#include "orders/tabauf_edit1_vo.h"
#include "platform/gui/field_edit.h"
#include "shell/context_menu.h"
#include "shell/form_colors.h"

using platform::gui::FieldEdit;

// The menu is built with m_grid, so the grid member has to stay declared before the menu member.
TABAUF_EDIT1::TABAUF_EDIT1(platform::gui::CommandHost& window, platform::dataserver::DataServer& orders)
    : FormPage(TABAUF_EDIT1_VO::spec(), window, &orders)
    , m_grid(control<platform::gui::GridBrowser>(QStringLiteral("GRIDBROWSER")))
    , m_menu(new ContextMenu(MENDTAMIET_AUFT_VO::spec(), MENDTAMIET_AUFT_VO::kPopup, m_grid, *this))
{
    // The pictures of the address fields: a capital first, and the widths the order keeps.
    const QString text(45, QLatin1Char('X'));
    // The leading sign counts as one place: the first name takes 1 + 32 = 33 characters, the
    // surname 39 and the street 46.
    for (const auto& [field, picture] :
         {std::pair{"A_VORNAME", QLatin1Char('!') + text.left(32)}, std::pair{"A_KUNNAME", QLatin1Char('!') + text.left(38)},
          std::pair{"A_INTERNET", QLatin1Char('!') + text}, std::pair{"A_ART_NR", QStringLiteral("!XX")},
          std::pair{"A_KURZTEXT", QStringLiteral("XXXXXX")}, std::pair{"A_ANSPRECH", QLatin1Char('!') + text.left(38)}})
        control<FieldEdit>(QString::fromLatin1(field))->setPicture(picture);
    for (const char* field : {"A_AUFTRAG", "A_STATUS", "A_RURI_VON", "A_RURI_BIS", "A_FAXE", "A_LASTBUCH", "A_KUN_NR",
                              "A_BRU_ANGE", "A_LEER10"})
        FormColors::setBackground(control<QWidget>(QString::fromLatin1(field)), Qt::white);
    FormColors::setText(control<QWidget>(QStringLiteral("A_LEER10")), Qt::black);
    FormColors::setText(control<QWidget>(QStringLiteral("FIXEDTEXT20")), Qt::red);
    connect(m_grid, &platform::gui::GridBrowser::cellDoubleClicked, this, &TABAUF_EDIT1::CELLDOUBLECLICK);
}

void TABAUF_EDIT1::CELLDOUBLECLICK()
{
    // Without such a command in the window, run is empty and the double click does nothing.
    if (const auto run = command(QStringLiteral("PSHEDIT")))
        run();
}
