/*
 * Builds the customer window's frame and its five pages around a single table object. The list
 * page receives the dbkunden itself, while the other four receive its data server, so all of them
 * work on the same customers. The page names given here are the keys by which the derived window
 * finds and selects pages.
 */
#include "customers/dtakunden_vo.h"

#include "customers/customer_pages_vo.h"
#include "customers/tabkundedaten1.h"

using namespace platform::gui;

const FormSpec& DTAKUNDEN_VO::spec()
{
    static const FormSpec s{"dtaKunden_VO", "DataWindow Caption", {0, 0}, {447, 206}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {2, 2}, {443, 185}},
        {101, "PSHENDE", Ctl::Button, "&Schließen ", {389, 190}, {54, 13}, "Fenster schließen"},
    }};
    return s;
}

// After the base call the customers parameter may have been moved from, so everything below goes
// through kunden() or table().
DTAKUNDEN_VO::DTAKUNDEN_VO(WINSHELL* owner, std::unique_ptr<dbkunden> customers)
    : DataWindow(owner, spec(), customers ? std::move(customers) : std::make_unique<dbkunden>())
    , m_list(new TABKUNDENBROWSER(*this, kunden()))
{
    platform::dataserver::DataServer& server = table().server();
    addPage(QStringLiteral("TABKUNDENBROWSER"), QStringLiteral("F1 Tabelle"), m_list, PageKind::List,
            QStringLiteral("Kundenverwaltung"));
    addPage(QStringLiteral("TABKUNDEDATEN1"), QStringLiteral("F2 Grunddaten"), new TABKUNDEDATEN1(*this, server),
            PageKind::Edit, QStringLiteral("KundenGrunddaten"));
    // This page and the two after it need only a control table and the server, so a plain FormPage
    // serves; the master-data page has its own class because it sets input pictures.
    addPage(QStringLiteral("TABKUNDARTIKEL"), QStringLiteral("F3 Kundenartikel"),
            new FormPage(TABKUNDARTIKEL_VO::spec(), *this, &server), PageKind::Other, QStringLiteral("Kundenartikel"));
    addPage(QStringLiteral("TABKUNDENBERKUNG"), QStringLiteral("F4 Kundenbemerkung"),
            new FormPage(TABKUNDENBERKUNG_VO::spec(), *this, &server), PageKind::Other,
            QStringLiteral("Kundenverwaltung"));
    addPage(QStringLiteral("TABKUNRECHTEXT"), QStringLiteral("F5 RechnungsText"),
            new FormPage(TABKUNRECHTEXT_VO::spec(), *this, &server), PageKind::Other,
            QStringLiteral("Kundenverwaltung"));
}
