/*
 * Builds the form of the dunning-fee booking and prepares its fields. Only the date and the fee
 * can be typed in; the level, its amount and both currency fields are disabled and serve as
 * display. The derived dialog fills the fields by the same control names, so a name changed in the
 * spec must change there too.
 */
#include "invoices/dlgmahngebuehrbuchen_vo.h"

#include "platform/gui/field_edit.h"
#include "shell/form_colors.h"
#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& DLGMAHNGEBUEHRBUCHEN_VO::spec()
{
    // The two currency fields stand to the right of the amounts they belong to: SLEW beside SLEVOR
    // in the row at 20, SLEW1 beside SLEMB in the row at 56.
    static const FormSpec s{"dlgMahngebuehrBuchen__VO", "Mahnungsgebühren BUCHEN", {16, 30}, {200, 102},
                            {"MS Shell Dlg", 8}, {
        {100, "SLEMD", Ctl::Edit, "", {98, 41}, {54, 12}, "Datum der Buchung"},
        {101, "SLEMB", Ctl::Edit, "", {98, 56}, {54, 12}, "Eingabe der Mahngebühr "},
        {102, "PSHOK", Ctl::Button, "Buchen / Ende", {124, 87}, {69, 12}, "Betrag buchen und Fenster schließen"},
        {103, "PSHABBRUCH", Ctl::Button, "Abbruch", {9, 87}, {69, 12}, "Eingabe abbrechen und Fenster schließen"},
        {104, "SLEW", Ctl::Edit, "", {155, 20}, {33, 12}},
        {105, "FIXEDTEXT1", Ctl::FixedText, "Buchungsdatum:", {13, 41}, {59, 12}},
        {106, "FIXEDTEXT2", Ctl::FixedText, "Mahngebühr:", {13, 56}, {53, 12}},
        {107, "FIXEDTEXT3", Ctl::FixedText, "Hier nur das Datum und die  Mahngeühr eingeben:", {11, 70}, {171, 12}},
        {108, "SLETXT", Ctl::Edit, "", {12, 20}, {80, 12}},
        {109, "SLEVOR", Ctl::Edit, "", {98, 20}, {53, 12}},
        {110, "SLEW1", Ctl::Edit, "", {155, 56}, {33, 12}},
        {111, "FIXEDTEXT4", Ctl::FixedText, "Mahnstufe:", {12, 5}, {53, 12}},
        {112, "FIXEDTEXT5", Ctl::FixedText, "Mahnbetrag:", {98, 4}, {53, 12}},
    }};
    return s;
}

DLGMAHNGEBUEHRBUCHEN_VO::DLGMAHNGEBUEHRBUCHEN_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
    // The pictures are set in this base constructor, so they are in place before the derived
    // constructor puts values into the fields.
    control<FieldEdit>(QStringLiteral("SLEMD"))->setPicture(QStringLiteral("99.99.9999"));
    // Two digits before the point: 99.99 is the largest fee that fits.
    control<FieldEdit>(QStringLiteral("SLEMB"))->setPicture(QStringLiteral("99.99"));
    FormColors::setBackground(control<QWidget>(QStringLiteral("SLEMB")), Qt::yellow);
    // What the dialog only shows.
    for (const char* name : {"SLEW", "SLETXT", "SLEVOR", "SLEW1"}) {
        // Disabling stops typing only; the derived constructor still sets these fields from code.
        control<QWidget>(QString::fromLatin1(name))->setEnabled(false);
        FormColors::setBackground(control<QWidget>(QString::fromLatin1(name)), Qt::white);
    }
}
