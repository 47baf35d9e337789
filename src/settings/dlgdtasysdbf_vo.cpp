/*
 * Builds the dialog's frame and hangs its pages into the tab control. The base class receives the
 * record first, since sysdbf() reads it back from there for each page. Two pages have classes of
 * their own and are kept as members; the other two are plain FormPage objects made from their
 * tables.
 */
#include "settings/dlgdtasysdbf_vo.h"

#include "settings/settings_pages_vo.h"
#include "settings/tabgrunddaten.h"
#include "settings/tabpfad_pdf.h"
#include "platform/gui/field_edit.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGDTASYSDBF_VO::spec()
{
    // Built on the first call and shared by all later dialogs. The tab control ends at 4 + 228 =
    // 232, five units above the buttons at 237.
    static const FormSpec s{"DLGDTASYSDBF_VO", "Programmgrunddaten", {0, 0}, {416, 254}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {4, 4}, {408, 228}},
        {101, "PSHHILFE", Ctl::Button, "?", {326, 237}, {18, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {102, "PSHOK", Ctl::Button, "&OK", {350, 237}, {62, 13}},
    }};
    return s;
}

DLGDTASYSDBF_VO::DLGDTASYSDBF_VO(WINSHELL* owner)
    : ChildDataDialog(spec(), owner, std::make_unique<dbSYSdbf>())
    , m_grunddaten(new TABGRUNDDATEN(*this, sysdbf()))
    , m_pfadPdf(new TABPFAD_PDF(*this, sysdbf()))
{
    setWindowIcon(Kiv());
    addPage(QStringLiteral("TABGRUNDDATEN"), QStringLiteral("Grunddaten"), m_grunddaten);
    addPage(QStringLiteral("TABPFAD_PDF"), QStringLiteral("Pfade und PDF"), m_pfadPdf);
    addPage(QStringLiteral("TABSYSZEZEDAZOSTEXT"), QStringLiteral("Rechnung und Bestätigung"),
            new FormPage(TABSYSZEZEDAZOSTEXT_VO::spec(), *this, &sysdbf().server()));
    auto* firma = new FormPage(TABSYSFIRMA_VO::spec(), *this, &sysdbf().server());
    // The phone numbers take 30 characters, though their fields hold 40.
    for (const char* phone : {"S_TELE", "S_FAX", "S_MOBIL"})
        firma->control<FieldEdit>(QString::fromLatin1(phone))->setFieldWidth(kPhoneWidth);
    addPage(QStringLiteral("TABSYSFIRMA"), QStringLiteral("Firmendaten"), firma);
    pages()->select(0);
}
