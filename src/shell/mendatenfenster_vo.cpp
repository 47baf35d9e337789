/*
 * Supplies the fixed tables from which a data window's menu and toolbar are built. The two are
 * tied by item ids: a toolbar entry names the menu item it triggers, and the window list is filled
 * into the pop-up with the id kWindowList. An id changed in one place must therefore be changed in
 * the others.
 */
#include "shell/mendatenfenster_vo.h"

const MenuSpec& MENDATENFENSTER_VO::spec()
{
    using K = MenuKind;
    // Each row gives id, level, kind, text, command, then optionally the separator flag and the
    // accelerator. Row order matters, since a row of level 1 goes into the last pop-up of level 0
    // before it: 14054 lands in the pop-up 14053. The text after the tab is for display, while the
    // key sequence does the work, so the two must be kept in step. Two items read "&Ende" but
    // carry different commands, PSHENDE and PSHEND.
    static const MenuSpec s{"menDatenfenster_VO", {
        {14046, 0, K::Popup, "&Dateien", "_DATEIEN"},
        {14047, 1, K::Item, "&Angebote-Aufträge", "AUFTRAGSSUCHE"},
        {14048, 1, K::Item, "&Kundenverwaltung", "KUNDENVERWALTUNG"},
        {14049, 1, K::Item, "&Artikelverwaltung", "MIETARTIKEL"},
        {14050, 1, K::Item, "&Rechnungen", "ZEZEDAZOSSUCHE", true},
        {14052, 1, K::Item, "&Ende ", "PSHENDE"},
        {14053, 0, K::Popup, "D&aten", "EVENT_NAME"},
        {14054, 1, K::Item, "&Anfang\tStrg+F9", "PSHTOP", false, QKeySequence(Qt::CTRL | Qt::Key_F9)},
        {14055, 1, K::Item, "&Zurück\tStrg+F10", "PSHRUECK", false, QKeySequence(Qt::CTRL | Qt::Key_F10)},
        {14056, 1, K::Item, "&Vor\tStrg+F11", "PSHNEXT", false, QKeySequence(Qt::CTRL | Qt::Key_F11)},
        {14057, 1, K::Item, "&Ende\tStrg+F12", "PSHEND", true, QKeySequence(Qt::CTRL | Qt::Key_F12)},
        {14059, 1, K::Item, "&Neueingabe\tStrg+N", "PSHNEU", false, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {14060, 1, K::Item, "&Drucken\tStrg+D", "PSHDRUCKEN", false, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {14061, 1, K::Item, "&Löschen ", "PSHLOESCHEN"},
        {14062, 0, K::Popup, "&Fenster", "_FENSTER"},
        {14063, 1, K::Item, "Lasche &1\tF1", "PSHTAB1", false, QKeySequence(Qt::Key_F1)},
        {14064, 1, K::Item, "Lasche &2\tF2", "PSHTAB2", false, QKeySequence(Qt::Key_F2)},
        {14065, 1, K::Item, "Lasche &3\tF3", "PSHTAB3", false, QKeySequence(Qt::Key_F3)},
        {14066, 1, K::Item, "Lasche &4\tF4", "PSHTAB4", false, QKeySequence(Qt::Key_F4)},
        {14067, 1, K::Item, "Lasche &5\tF5", "PSHTAB5", false, QKeySequence(Qt::Key_F5)},
        {14068, 1, K::Item, "Lasche &6\tF6", "PSHTAB6", false, QKeySequence(Qt::Key_F6)},
        {14069, 1, K::Item, "Lasche &7\tF7", "PSHTAB7", false, QKeySequence(Qt::Key_F7)},
        {14070, 1, K::Item, "Lasche &8\tF8", "PSHTAB8", false, QKeySequence(Qt::Key_F8)},
        {14071, 1, K::Item, "Lasche &9\tF9", "PSHTAB09", true, QKeySequence(Qt::Key_F9)},
        {14073, 0, K::Item, "Hilfe", "PSHHILFE"},
    }};
    return s;
}

const std::vector<ToolButtonSpec>& MENDATENFENSTER_VO::toolbar()
{
    // An empty entry has menu id 0 and becomes a separator, so the four in a row after 14057 add
    // four separators between the record buttons and the button for a new record.
    static const std::vector<ToolButtonSpec> buttons{
        {14054, QStyle::SP_MediaSkipBackward, "Zum Anfang"},
        {14055, QStyle::SP_MediaSeekBackward, "Previous Record"},
        {14056, QStyle::SP_MediaSeekForward, "Next Record"},
        {14057, QStyle::SP_MediaSkipForward, "Zum Ende"},
        {}, {}, {}, {},
        {14059, QStyle::SP_FileIcon, "Neuer Datensatz"},
        {14060, QStyle::SP_FileDialogDetailedView, "Druckmenü"},
        {}, {}, {},
        {14061, QStyle::SP_TrashIcon, "Lösche Datensatz"},
        {},
        {14073, QStyle::SP_DialogHelpButton, "Hilfe"},
    };
    return buttons;
}
