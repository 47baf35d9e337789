/*
 * Holds the context menu as one constant table, built on the first call and returned by reference
 * on later ones.
 */
#include "orders/mendtamiet_auft_vo.h"

// Each item's first character is its key.
const MenuSpec& MENDTAMIET_AUFT_VO::spec()
{
    using K = MenuKind;
    // The popup entry has 0 as its second value and comes first; the entries beneath it have 1.
    // Their ids continue from kPopup, 24499 to 24507, and must stay distinct.
    static const MenuSpec s{"mendtaMiet_Auft_VO", {
        {kPopup, 0, K::Popup, "mendtaMiet_Auft", "MENDTAMIET_AUFT"},
        {24499, 1, K::Item, "&U Artikel 1 X nach OBEN verschieben. ", "PSHUP"},
        {24500, 1, K::Item, "&D Artikel 1 X nach UNTEN verschieben.", "PSHDOWN"},
        {24501, 1, K::Item, "&1 Position editieren", "PSHEDIT"},
        {24502, 1, K::Item, "&2 Position neu aus Artikeldatei", "PSHARTPOS"},
        {24503, 1, K::Item, "&3 Position leer einfügen", "PSHLEERPOS"},
        {24504, 1, K::Item, "&4 Blitzposition einfügen", "PSHBLITZPOS"},
        {24505, 1, K::Item, "&5 Position löschen ", "PSHART_LOESCHEN"},
        {24506, 1, K::Item, "&6 Kopiere Artikel in die Artikeldatenbank ", "PSHKOPIE"},
        {24507, 1, K::Item, "&7 Neue Nummerierung der Folge durchführen. ", "PSHFOLGENEU"},
    }};
    return s;
}
