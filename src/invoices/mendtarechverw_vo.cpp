/*
 * Supplies the position grid's context menu as a constant table, built on the first call and
 * shared by reference afterwards.
 */
#include "invoices/mendtarechverw_vo.h"

// Each item's first character is its key.
const MenuSpec& MENDTARECHVERW_VO::spec()
{
    using K = MenuKind;
    // The popup entry comes first with 0 and its ten items follow with 1. Their ids run on from
    // kPopup, 25344 to 25353, and each item ends with the name of its command.
    static const MenuSpec s{"mendtaRuriVerw_VO", {
        {kPopup, 0, K::Popup, "mendtaRuriVerw", "MENDTARECHVERW"},
        {25344, 1, K::Item, "&U Artikel 1 X nach OBEN verschieben.", "PSHUP"},
        {25345, 1, K::Item, "&D Artikel 1 X nach UNTEN verschieben.", "PSHDOWN"},
        {25346, 1, K::Item, "&1 Position editieren", "PSHEDIT"},
        {25347, 1, K::Item, "&2 Position neu aus Artikeldatei", "PSHARTPOS"},
        {25348, 1, K::Item, "&3 Position leer einfügen", "PSHLEERPOS"},
        {25349, 1, K::Item, "&4 Blitzposition einfügen", "PSHBLITZPOS"},
        {25350, 1, K::Item, "&5 Position löschen ", "PSHART_LOESCHEN"},
        {25351, 1, K::Item, "&6 Kopiere Artikel in die Artikeldatenbank ", "PSHKOPIE"},
        {25352, 1, K::Item, "&7 Seriennummer einpflegen", "PSHSERIEN"},
        {25353, 1, K::Item, "&8 Neue Nummerierung der Folge durchführen. ", "PSHFOLGENEU"},
    }};
    return s;
}
