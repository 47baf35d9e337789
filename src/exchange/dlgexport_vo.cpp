/*
 * Lays out the export form and readies it for use. spec() describes the window and its controls
 * once, and the constructor hands that to ModalDialog before it sets the icon and lets
 * ExchangeForm fill the form. The control names are what ties the form to the rest: DLGEXPORT
 * binds the buttons by them, MasterExport::groups() names the check boxes, and ExchangeForm looks
 * up SLEVORG and TXTANZEIG.
 */
#include "exchange/dlgexport_vo.h"

#include "exchange/exchange_form.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGEXPORT_VO::spec()
{
    // Each control gives its place, then its size: the buttons start at 10, 78, 146 and 190 and
    // are 62, 62, 38 and 62 wide, so the last ends at 252 and leaves a margin of 10 in a form 262
    // wide.
    static const FormSpec s{"dlgExport_VO", "EXPORT", {0, 0}, {262, 264}, {"MS Sans Serif", 8}, {
        {100, "PSHALLE", Ctl::Button, "Alle markieren:", {10, 246}, {62, 13}, "Alle Dateien markieren"},
        {101, "PSHKOPIERE", Ctl::Button, "Exportiere", {78, 246}, {62, 13}, "Markierte Dateien kopieren und Fenster verlassen "},
        {102, "PSHENDE", Ctl::Button, "Abbruch", {190, 246}, {62, 13}, "Fenster verlassen"},
        {103, "SLEVORG", Ctl::Edit, "", {10, 46}, {242, 12}, "Laufwerk und Kopierverzeichnis  z.B. a:"},
        {104, "FIXEDTEXT1", Ctl::FixedText, "Exportiere Stammdaten zum Notebook", {10, 4}, {242, 18}, {}, kStyleNone,
         {"MS Sans Serif", 12}},
        {105, "TXTANZEIG", Ctl::FixedText, ".....", {10, 26}, {242, 14}, {}, kStyleNone, {"MS Sans Serif", 10}},
        {106, "CHKKUNDEN", Ctl::CheckBox, "Kundendatenbank kopieren", {20, 76}, {222, 12}},
        {107, "CHKARTIKEL", Ctl::CheckBox, "Artikeldatenbank kopieren", {20, 90}, {222, 12}},
        {108, "CHKEINHEIT", Ctl::CheckBox, "Einheitsdatenbank kopieren", {20, 124}, {222, 12}},
        {109, "CHKANREDE", Ctl::CheckBox, "Anrededatenbank kopieren", {20, 138}, {222, 12}},
        {110, "CHKKOPF_FUS", Ctl::CheckBox, "Kopf- Fußzeilendatenbank kopieren", {20, 152}, {222, 12}},
        {111, "CHKMWST", Ctl::CheckBox, "Steuersatzdatenbank kopieren", {20, 166}, {222, 12}},
        {112, "CHKA_F_LOGO", Ctl::CheckBox, "Fußzeilenlogo kopieren", {20, 200}, {222, 12}},
        {113, "CHKA_G_LOGO", Ctl::CheckBox, "Kopfzeilenlogo kopieren", {20, 214}, {222, 12}},
        {114, "CHKA_K_LOGO", Ctl::CheckBox, "Kopfzeile kleines Logo  kopieren", {20, 228}, {222, 12}},
        {115, "GROUPBOX1", Ctl::GroupBox, " Grunddaten: ", {10, 64}, {242, 42}},
        {116, "GROUPBOX2", Ctl::GroupBox, " Hilfstabellen: ", {10, 112}, {242, 70}},
        {117, "GROUPBOX3", Ctl::GroupBox, " Angebotslogos: ", {10, 188}, {242, 54}},
        {118, "PSHHILFE", Ctl::Button, "?", {146, 246}, {38, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
    }};
    return s;
}

DLGEXPORT_VO::DLGEXPORT_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    ExchangeForm::prepare(*this);
}
