/*
 * Builds the turnover form from a fixed table of controls and gives its fields their input mask,
 * state and colours. spec() holds the layout, and the constructor hands it to DataDialog before
 * looking up controls by name to adjust them. The derived dialog finds the fields and binds the
 * buttons by the same names, so a name changed here must change there as well; the compiler does
 * not notice a mismatch.
 */
#include "invoices/dlgrech_info_vo.h"

#include "platform/gui/field_edit.h"
#include "shell/form_colors.h"
#include "util/kiv.h"

#include <QGroupBox>

using namespace platform::gui;

namespace {

// The date fields and the unpaid and open amounts (A), the paid, partly paid, currency and booked
// fields (B).
const QColor kColourA(255, 255, 0);
const QColor kColourB(255, 255, 255);

} // namespace

// The table is a local static, built at the first call and shared by later ones, so the returned
// reference stays valid.
const FormSpec& DLGRECH_INFO_VO::spec()
{
    // A control gives its position, then its size, counted from the top left. The three group
    // boxes stack without overlap: 3 + 117 ends at 120, the next runs from 123 to 175, the last
    // from 182 to 268, inside the form's height of 274. Making a box taller means shifting the
    // controls below it.
    static const FormSpec s{"dlgRuri_Info_VO", "Übersicht", {37, 50}, {227, 274}, {"MS Shell Dlg", 8}, {
        {100, "SLEVON", Ctl::Edit, "", {52, 197}, {53, 12}},
        {101, "SLEBIS", Ctl::Edit, "", {152, 195}, {53, 12}},
        {102, "PSHUMSATZ", Ctl::Button, "Umsatz anzeigen", {12, 216}, {81, 12}, "Neue Berechnung"},
        {103, "PSHDIA", Ctl::Button, "Umsatzdiagramm", {98, 216}, {82, 12}, "Umsatz - Diagramm von /- bis drucken "},
        {104, "PSHDRUCK", Ctl::Button, "Liste alle Rechn.", {12, 232}, {80, 12}, "Liste VON - BIS DRUCHEN "},
        {105, "PSHDRUCK2", Ctl::Button, "Liste unbez. Rechn.", {98, 232}, {82, 12}, "Liste VON - BIS UNBEZAHLTE DRUCHEN "},
        {106, "PSHLAUFMAHN", Ctl::Button, "Liste lauf. Mahnungen", {12, 248}, {80, 12},
         "Liste VON - BIS laufende Mahnungen drucken "},
        {107, "PSHMAHNGEB", Ctl::Button, "Mahnungengebühren", {98, 248}, {82, 12}, "Liste der Mahngebühren VON - BIS DRUCHEN "},
        {108, "PSHABBRUCH", Ctl::Button, "ENDE", {184, 248}, {30, 12}, "Fenster schließen"},
        {109, "PSHHILFE", Ctl::Button, "?", {184, 232}, {30, 12}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {110, "SLEUNB", Ctl::Edit, "", {106, 100}, {40, 13}},
        {111, "SLEBEZ", Ctl::Edit, "", {106, 45}, {40, 12}},
        {112, "FIXEDTEXT2", Ctl::FixedText, "BIS:", {119, 195}, {31, 12}},
        {113, "FIXEDTEXT1", Ctl::FixedText, "VON:", {19, 195}, {31, 12}},
        {114, "FIXEDTEXT3", Ctl::FixedText, "Unbezahlte Rechnungen:", {13, 100}, {91, 13}},
        {115, "GROUPBOX1", Ctl::GroupBox, "  Zeitraum immer Rechnungsdatum:  ", {6, 182}, {213, 86}},
        {116, "FIXEDTEXT4", Ctl::FixedText, "Bezahlte Rechnungen:", {13, 45}, {88, 12}},
        {117, "FIXEDTEXT5", Ctl::FixedText, "Teilw. bez. Rechnungen:", {13, 62}, {87, 12}},
        {118, "SLETWB", Ctl::Edit, "", {106, 62}, {40, 12}},
        {119, "SLEUNB_SUM", Ctl::Edit, "", {152, 100}, {62, 13}},
        {120, "SLEBEZ_SUM", Ctl::Edit, "", {152, 45}, {62, 12}},
        {121, "SLETWB_SUM", Ctl::Edit, "", {152, 62}, {62, 12}},
        {122, "FIXEDTEXT6", Ctl::FixedText, "Anzahl", {107, 32}, {32, 12}},
        {123, "SLEWAEHRUNG", Ctl::Edit, "", {152, 17}, {62, 12}},
        {124, "FIXEDTEXT7", Ctl::FixedText, "Brutto-Summe:", {153, 32}, {50, 12}},
        {125, "FIXEDTEXT8", Ctl::FixedText, "Währung:", {12, 17}, {79, 12}},
        {126, "GROUPBOX2", Ctl::GroupBox, "  Umsatzübersicht:  ", {6, 3}, {212, 117}},
        {127, "FIXEDTEXT9", Ctl::FixedText, "Teilw. bez. Rechnungen Differenzbetrag:", {13, 82}, {134, 12}},
        {128, "SLEDIFF_SUM", Ctl::Edit, "", {152, 80}, {62, 12}},
        {129, "GROUPBOX3", Ctl::GroupBox, "   U M S A T Z:    ", {6, 123}, {212, 52}},
        {130, "FIXEDTEXT10", Ctl::FixedText, "Offene Beträge:", {78, 136}, {70, 12}},
        {131, "SLEGESUNB", Ctl::Edit, "", {152, 136}, {62, 12}},
        {132, "SLEGESBEZ", Ctl::Edit, "", {152, 156}, {62, 13}},
        {133, "FIXEDTEXT11", Ctl::FixedText, "Gebuchte Beträge:", {78, 156}, {71, 13}},
    }};
    return s;
}

// The null argument stands where a table dialog passes its data server; this form shows computed
// figures instead.
DLGRECH_INFO_VO::DLGRECH_INFO_VO(QWidget* owner)
    : DataDialog(spec(), owner, nullptr)
{
    setWindowIcon(Kiv());
    for (const char* date : {"SLEVON", "SLEBIS"}) {
        auto* edit = control<FieldEdit>(QString::fromLatin1(date));
        // Two digits, two digits and four, ten characters with the dots: the shape of 01.01.2024,
        // which the derived constructor writes afterwards.
        edit->setPicture(QStringLiteral("99.99.9999"));
        FormColors::setBackground(edit, kColourA);
    }
    // The figures: shown, not typed, and readable although disabled.
    const auto figure = [this](const char* name, const QColor& background) {
        // Looked up as a plain QWidget, since enabling and colouring need nothing of the edit
        // field.
        auto* field = control<QWidget>(QString::fromLatin1(name));
        field->setEnabled(false);
        FormColors::setBackground(field, background);
        FormColors::setText(field, Qt::black);
    };
    for (const char* name : {"SLEUNB", "SLEUNB_SUM", "SLEDIFF_SUM", "SLEGESUNB"})
        figure(name, kColourA);
    for (const char* name : {"SLEWAEHRUNG", "SLEBEZ", "SLEBEZ_SUM", "SLETWB", "SLETWB_SUM", "SLEGESBEZ"})
        figure(name, kColourB);
    FormColors::setText(control<QGroupBox>(QStringLiteral("GROUPBOX1")), Qt::blue);
}
