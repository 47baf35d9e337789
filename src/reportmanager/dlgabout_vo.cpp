/*
 * Builds the about window from a fixed form table and then adds what the table does not hold:
 * centred heading lines, a red scrolling line and blue values. The control names tie the parts
 * together: this constructor and the derived window look the labels up by the same texts, so a
 * name changed in the table must be changed in both.
 */
#include "reportmanager/dlgabout_vo.h"

#include "util/kiv.h"

#include <QLabel>
#include <QPalette>

using namespace platform::gui;

namespace reportmanager {

const FormSpec& DLGABOUT_VO::spec()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The "..." texts stand only until the derived window writes the real values.
    static const FormSpec s{"dlgAboutReportManager_VO", "Programminfo", {0, 0}, {240, 150}, {"MS Shell Dlg", 8}, {
        {100, "TXTTITEL", Ctl::FixedText, "Rechnungsdruckverwaltung", {10, 6}, {220, 16}, {}, kStyleNone, {"Times New Roman", 12, true}},
        {101, "TXTLAUF", Ctl::FixedText, "", {10, 24}, {220, 14}, {}, kStyleNone, {"MS Sans Serif", 10, true}},
        {102, "TXTVERSION", Ctl::FixedText, "Version: 05.01.01", {10, 42}, {220, 16}, {}, kStyleNone, {"Times New Roman", 12, true}},
        {103, "TXTSPEICHERTEXT", Ctl::FixedText, "Speicher:", {10, 68}, {50, 11}},
        {104, "TXTSPEICHER", Ctl::FixedText, "...", {64, 68}, {90, 11}},
        {105, "TXTRESSOURCENTEXT", Ctl::FixedText, "Ressourcen:", {10, 81}, {50, 11}},
        {106, "TXTRESSOURCEN", Ctl::FixedText, "...", {64, 81}, {90, 11}},
        {107, "TXTPFADTEXT", Ctl::FixedText, "DatenPfad: ", {10, 94}, {50, 11}},
        {108, "TXTPFAD", Ctl::FixedText, "...", {64, 94}, {170, 22}, {}, kWordWrap},
        {109, "PSHOK", Ctl::Button, "OK", {95, 128}, {50, 14}},
    }};
    return s;
}

DLGABOUT_VO::DLGABOUT_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    for (const char* name : {"TXTTITEL", "TXTLAUF", "TXTVERSION"})
        control<QLabel>(QString::fromLatin1(name))->setAlignment(Qt::AlignCenter);
    const auto colour = [this](const char* name, const QColor& colour) {
        auto* label = control<QLabel>(QString::fromLatin1(name));
        // Works on a copy of the label's palette and replaces the text colour alone, so the other
        // colours stay as they were.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    };
    colour("TXTLAUF", Qt::red);
    for (const char* name : {"TXTSPEICHER", "TXTRESSOURCEN", "TXTPFAD"})
        colour(name, Qt::blue);
}

} // namespace reportmanager
