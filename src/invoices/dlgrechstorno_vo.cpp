/*
 * Lays out the small cancellation form and puts the date mask on its field.
 */
#include "invoices/dlgrechstorno_vo.h"

#include "platform/gui/field_edit.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGRECHSTORNO_VO::spec()
{
    // The label wraps within 52 units of width and 23 of height, so it ends at 28, above the date
    // field at 36.
    static const FormSpec s{"dlgRuriStorno_VO", "Rechnung stornieren", {36, 43}, {188, 59}, {"MS Shell Dlg", 8}, {
        {100, "SLESTORNO", Ctl::Edit, "", {5, 36}, {52, 12}},
        {101, "FIXEDTEXT1", Ctl::FixedText, "Datum der Stornierung:", {6, 5}, {52, 23}, {}, kWordWrap},
        {102, "PSHSTORNO", Ctl::Button, "STORNIEREN", {66, 4}, {110, 12}, "Stornierung erzeugen und Fenster schließen"},
        {103, "PSHSTORNORUECK", Ctl::Button, "STORNIERUNG  AUFHEBEN", {66, 20}, {110, 13},
         "Die Stornierung aufheben und Fenster schließen"},
        {104, "PSHABBRUCH", Ctl::Button, "ABBRUCH", {66, 37}, {110, 12}, "Abbruch ohne Änderung"},
    }};
    return s;
}

DLGRECHSTORNO_VO::DLGRECHSTORNO_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
    // The mask is in place before the derived constructor writes the date, for example 05.03.2024.
    control<FieldEdit>(QStringLiteral("SLESTORNO"))->setPicture(QStringLiteral("99.99.9999"));
}
