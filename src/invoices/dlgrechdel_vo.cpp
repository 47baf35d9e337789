/*
 * Lays out the question about old invoices and sets its text and its check box in a strong red.
 */
#include "invoices/dlgrechdel_vo.h"

#include "shell/form_colors.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGRECHDEL_VO::spec()
{
    // The dots in TXT1 are a placeholder that DLGRECHDEL replaces with the caller's text; word
    // wrap lets a longer text use the 47 units of height. The derived class looks up and binds
    // controls by these names, so a rename must be made in both places.
    static const FormSpec s{"dlgRuriDel_VO", "ALTRECHNUNGEN!", {125, 100}, {277, 121}, {"MS Shell Dlg", 8}, {
        {100, "TXT1", Ctl::FixedText, "....", {13, 12}, {253, 47}, {}, kWordWrap, {"MS Sans Serif", 12}},
        {101, "PSHABBRUCH", Ctl::Button, "Keine Altrechnugen LÖSCHEN", {150, 98}, {120, 18},
         "Keine Altrechnugen löschen und Fenster  verlassen."},
        {102, "PSHOK", Ctl::Button, "JA LÖSCHE AB...", {6, 98}, {89, 18}, "LÖSCHE ALLE ALTRECHNUNGEN AB XX DATUM."},
        {103, "CHKOHNEBUCH", Ctl::CheckBox, "Ohne Buchungsdatum RECHNUNGSDATUM ABFRAGEN und LÖSCHEN!", {6, 73}, {267, 11},
         "ACHTUNG! Bei leeren Buchungsdatum wird das Rechnungsdatum abgefragt."},
        {104, "PSHHILFE", Ctl::Button, "?", {109, 98}, {31, 18}, "Hilfe", kStyleNone, {"MS Sans Serif", 12, true}},
    }};
    return s;
}

DLGRECHDEL_VO::DLGRECHDEL_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
    for (const char* name : {"TXT1", "CHKOHNEBUCH"})
        FormColors::setText(control<QWidget>(QString::fromLatin1(name)), QColor(255, 0, 128));
}
