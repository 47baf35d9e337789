/*
 * Lays out a small dialog for a start and an end date and gives both fields a date picture; it
 * neither checks the dates nor handles the buttons itself.
 */
#include "invoices/re_dlgrevonbis_vo.h"

#include "platform/gui/field_edit.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& RE_DLGREVONBIS_VO::spec()
{
    static const FormSpec s{"re_dlgReVonBis_VO", "Rechnungsdruck ", {0, 0}, {142, 61}, {"MS Shell Dlg", 8}, {
        {101, "FIXEDTEXT1", Ctl::FixedText, "Von:", {26, 7}, {24, 12}},
        {100, "SLEVON", Ctl::Edit, "", {59, 7}, {53, 12}},
        {103, "FIXEDTEXT2", Ctl::FixedText, "Bis:", {26, 23}, {24, 12}},
        {102, "SLEBIS", Ctl::Edit, "", {59, 23}, {53, 12}},
        {105, "PSHABBRUCH", Ctl::Button, "Abbruch", {11, 46}, {53, 12}},
        {104, "PSHOK", Ctl::Button, "OK", {75, 46}, {53, 12}},
    }};
    return s;
}

RE_DLGREVONBIS_VO::RE_DLGREVONBIS_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
    // These names must match the Edit entries in spec(), through which the controls are found. The
    // picture leaves room for a date such as 31.12.2024.
    for (const char* date : {"SLEVON", "SLEBIS"})
        control<FieldEdit>(QString::fromLatin1(date))->setPicture(QStringLiteral("99.99.9999"));
}
