/*
 * Builds the about window from one static table of control rows, then adds what the rows alone do
 * not set. The constructor passes the table to ModalDialog and afterwards finds the controls again
 * by their row names. A row renamed in the table must therefore be renamed in the lookups too.
 */
#include "shell/dlgabout_vo.h"

#include "util/kiv.h"

#include <QGroupBox>
#include <QLabel>

using namespace platform::gui;

const FormSpec& DLGABOUT_VO::spec()
{
    // Built on the first call and shared from then on, so the base class and the constructor's
    // loop read the same rows.
    static const FormSpec s{"dlgAbout_VO", "Programminfo", {0, 0}, {322, 230}, {"MS Shell Dlg", 8}, {
        {127, "GROUPBOX3", Ctl::Custom, "Allgemeine Programminformationen", {4, 118}, {314, 94}, {}, kStyleNone, {}, makeControl<QGroupBox>},
        {100, "TXT5", Ctl::FixedText, "T E L V - R E C H N U N G", {74, 1}, {183, 16}, {}, kStyleNone, {"Times New Roman", 14}},
        {106, "TXT6", Ctl::FixedText, "...", {106, 17}, {114, 16}, {}, kStyleNone, {"Times New Roman", 12}},
        {129, "FIXEDTEXT25", Ctl::FixedText, "Revision: 1", {135, 30}, {41, 12}},
        {109, "FIXEDTEXT9", Ctl::FixedText, "Benutzer: ", {11, 129}, {35, 11}},
        {110, "TXTUSER", Ctl::FixedText, "...", {56, 129}, {52, 11}},
        {102, "TXT11", Ctl::FixedText, "Speicher:", {11, 140}, {37, 11}},
        {104, "TXTSPEICHER", Ctl::FixedText, "...", {56, 140}, {53, 11}},
        {111, "FIXEDTEXT11", Ctl::FixedText, "Anmeldungen:", {124, 140}, {52, 11}},
        {112, "TXTMELD", Ctl::FixedText, "...", {181, 140}, {21, 11}},
        {101, "TXT10", Ctl::FixedText, "Ressourcen:", {11, 151}, {45, 11}},
        {103, "TXTRESOURCEN", Ctl::FixedText, "...", {56, 151}, {53, 11}},
        {107, "TXTPFADTXT", Ctl::FixedText, "Datenpfad:", {11, 162}, {39, 11}},
        {108, "TXTPFAD", Ctl::FixedText, "...", {56, 162}, {256, 21}},
        {130, "TXTPFADTXT1", Ctl::FixedText, "Bilderpfad:", {11, 185}, {39, 11}},
        {131, "TXTPFAD1", Ctl::FixedText, "...", {55, 184}, {256, 21}},
        {105, "PSHOK", Ctl::Button, "Schließen", {270, 216}, {47, 12}},
    }};
    return s;
}

DLGABOUT_VO::DLGABOUT_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    // The cast gives null for labels, the button and a missing widget, so only GROUPBOX3 receives
    // its row caption as a title.
    for (const ControlSpec& row : spec().controls)
        if (auto* group = qobject_cast<QGroupBox*>(findChild<QWidget*>(QString::fromUtf8(row.name))))
            group->setTitle(row.caption);
    for (const char* name : {"TXT5", "TXT6"}) {
        auto* title = control<QLabel>(QString::fromLatin1(name));
        // font() hands out the label's current font, so the copy keeps family and size and must be
        // set back for bold to show.
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        title->setAlignment(Qt::AlignCenter);
    }
}
