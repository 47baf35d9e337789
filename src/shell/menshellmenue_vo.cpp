/*
 * Supplies the fixed table from which the main window's menu is built. Its command names also
 * steer the data windows: when a data window carries its commands by name, an item whose command
 * appears here, such as KUNDENVERWALTUNG, is not sent down that by-name route. Adding or renaming
 * a command here can thus change where a data window's item of the same name goes.
 */
#include "shell/menshellmenue_vo.h"

const MenuSpec& MENSHELLMENUE_VO::spec()
{
    using K = MenuKind;
    // The position of a row, not its id, sets the display order: 29305 and 29306 stand before
    // 29299. Levels nest up to 3, so 29293 lies in the pop-up 29292, which lies in 29280, which
    // lies in 29267. The separator flag of the pop-up 29292 puts the line after it in the menu of
    // 29280, not inside its own. PSHPREISPFLEGE names both that pop-up and the item 29294; a
    // search by command finds the item alone, as pop-ups are left out of it.
    static const MenuSpec s{"menShellmenue_VO", {
        {29259, 0, K::Popup, "&Dateien", "_DATEIEN"},
        {29260, 1, K::Item, "&Angebote-Aufträge", "AUFTRAGSSUCHE"},
        {29261, 1, K::Item, "&Kundenverwaltung", "KUNDENVERWALTUNG"},
        {29262, 1, K::Item, "&Artikelverwaltung", "MIETARTIKEL"},
        {29263, 1, K::Item, "&Rechnungen", "ZEZEDAZOSSUCHE"},
        {29264, 1, K::Item, "&Mahnverwaltung", "MAHNVERWALTUNG", true},
        {29266, 1, K::Item, "&Beenden\tALT+F4", "DATAWINDOWENDE", false, QKeySequence(Qt::ALT | Qt::Key_F4)},
        {29267, 0, K::Popup, "&Optionen", "_OPTIONEN"},
        {29268, 1, K::Popup, "&Einstellungen ", "OPTIONEN_EINSTELLUNGEN_"},
        {29269, 2, K::Item, "&System Grundwerte", "SYSGRUND"},
        {29270, 2, K::Item, "&Kopf/Fuß bei Angebot, Rechnung u. Mahnung", "KOPFFUSS"},
        {29271, 2, K::Item, "&Brieftexte bei Mahnschreiben", "MAHNEINSTELL"},
        {29272, 2, K::Item, "&Einheit", "MENEINHEIT"},
        {29273, 2, K::Item, "&Anrede", "SYSANREDE"},
        {29274, 2, K::Item, "&Zahlungsbemerkung bei der Rechnung", "MENRECHBEM"},
        {29275, 2, K::Item, "&MWST", "MENMWST"},
        {29276, 2, K::Item, "&Feiertage", "MENFEIERTAGE"},
        {29277, 1, K::Popup, "&Sicherheit", "OPTIONEN_SICHERHEIT"},
        {29278, 2, K::Item, "Kennwort  ändern", "MEMPASSWORTAENDERN"},
        {29279, 2, K::Item, "Benutzerverwaltung", "MENPASSWORTVERWALTUNG"},
        {29280, 1, K::Popup, "Daten&pflege", "INDEX_ALLE"},
        {29281, 2, K::Item, "Alle &Indexdateien erneuern", "DBF_INDEX_ALLE", true},
        {29283, 2, K::Item, "Alle &Reorganisieren", "DBF_REO_ALLE", true},
        {29285, 2, K::Item, "Datensicherung", "MENDDLGDATENSICHERUNG", true},
        {29287, 2, K::Item, "Datenpfad bewegen", "MENDATENPFAD_BEWEGEN"},
        {29288, 2, K::Item, "Bilderpfad bewegen", "MENBILDERPFAD_BEWEGEN", true},
        {29290, 2, K::Item, "Löschen von Altrechnungen", "ALTRECHDEL", true},
        {29292, 2, K::Popup, "Pflege der Artikeldatenbank", "PSHPREISPFLEGE", true},
        {29293, 3, K::Item, "MwSt-Pflege der Artikeldatenbank", "PSHMWSTPFLEGE"},
        {29294, 3, K::Item, "Preispflege der Artikeldatenbank", "PSHPREISPFLEGE"},
        {29296, 2, K::Item, "Updatevorbereitung", "MENEXEPFAD", true},
        {29298, 2, K::Item, "Übernahme der Altdaten ", "MENUEBERNAHME", true},
        {29305, 2, K::Item, "Stammdaten zum &Notebook exportieren", "NBEXPORT"},
        {29306, 2, K::Item, "Aufträge vom Notebook i&mportieren", "NBIMPORT"},
        {29299, 0, K::Popup, "&Info", "_INFO"},
        {29300, 1, K::Item, " &Hilfe", "HILFE"},
        {29301, 1, K::Item, "&Programminfo", "INFOWINDOW", true},
        {29303, 1, K::Item, "Wir im Internet", "MENWIRIMINTERNET"},
        {29304, 1, K::Item, "Bestellen", "PSHBESTELLEN"},
    }};
    return s;
}
