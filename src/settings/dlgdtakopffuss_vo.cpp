/*
 * Builds the frame of the header and footer dialog: an empty tab control with help and OK below
 * it, filled with four pages by the constructor. The base class receives ownership of a new
 * KOPF_FUS table.
 */
#include "settings/dlgdtakopffuss_vo.h"

#include "settings/kopffuss_pages_vo.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGDTAKOPFFUSS_VO::spec()
{
    // Only the frame is described here; the controls of each page come from that page's own
    // spec().
    static const FormSpec s{"DLGDTAKOPFFUSS_VO", "KOPF - FUß  / Rechnung und Angebot", {0, 0}, {436, 246}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {428, 222}},
        {101, "PSHHILFE", Ctl::Button, "?", {346, 230}, {18, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {102, "PSHOK", Ctl::Button, "&OK", {370, 230}, {62, 13}},
    }};
    return s;
}

DLGDTAKOPFFUSS_VO::DLGDTAKOPFFUSS_VO(WINSHELL* owner)
    : ChildDataDialog(spec(), owner, std::make_unique<dbKopf_Fus>())
{
    setWindowIcon(Kiv());
    // The first three pages are given the same table server, so they work on one shared record
    // position. The base must be constructed first, since kopfFus() reaches the table passed to
    // it.
    addPage(QStringLiteral("TABANGEBOT"), QStringLiteral("Angebot Kopf/Fuß"),
            new FormPage(TABANGEBOT_VO::spec(), *this, &kopfFus().server()));
    addPage(QStringLiteral("TABZEZEDAZO"), QStringLiteral("Rechnung Kopf/Fuß"),
            new FormPage(TABZEZEDAZO_VO::spec(), *this, &kopfFus().server()));
    addPage(QStringLiteral("TABLIEFERSCHEIN"), QStringLiteral("Lieferschein Fuß"),
            new FormPage(TABLIEFERSCHEIN_VO::spec(), *this, &kopfFus().server()));
    addPage(QStringLiteral("TABMAHNUNG"), QStringLiteral("Mahnung Kopf/Fuß"), new FormPage(TABMAHNUNG_VO::spec(), *this));
    // Selected after all pages are added, so the dialog starts on the offer page.
    pages()->select(0);
}
