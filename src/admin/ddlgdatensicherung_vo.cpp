/*
 * Builds the data backup's form from a table of controls and gives typed access to two of its
 * values, the folder path and the chosen kind of backup. The constructor hands the table to
 * ModalDialog, after which controls are looked up by the names in that table. The radio buttons
 * share the name list kKinds, which both accessors of the group walk. No command is bound here.
 */
#include "admin/ddlgdatensicherung_vo.h"

#include "admin/form_pieces.h"
#include "util/kiv.h"

#include <QLineEdit>
#include <QRadioButton>

using namespace platform::gui;

namespace {

// The names must match the radio buttons in spec(); both RADIOBUTTONGROUP1 overloads look the
// buttons up by them.
constexpr const char* kKinds[] = {"RDB1", "RDB2", "RDB3"};

} // namespace

const FormSpec& DDLGDATENSICHERUNG_VO::spec()
{
    // Built on the first call and then shared, so the returned reference stays valid.
    static const FormSpec s{"dDlgDatensicherung_VO", "Datensicherung", {0, 0}, {330, 170}, {"MS Shell Dlg", 8}, {
        {100, "FIXEDTEXT1", Ctl::FixedText, "Sicherungsordner", {8, 6}, {120, 10}},
        {101, "SLEPFAD", Ctl::Edit, "", {8, 18}, {290, 12}, {}, kReadOnly},
        {102, "PSHDATENORDNER", Ctl::Button, ":", {302, 17}, {20, 14}, "Datenordner wählen"},
        {103, "RADIOBUTTONGROUP1", Ctl::Custom, "Sicherungsregeln", {8, 38}, {314, 62}, {}, kStyleNone, {}, makeGroupBox},
        {104, "RDB1", Ctl::Custom, "Daten in den Sicherungsordner kopieren ", {16, 52}, {302, 12}, {}, kStyleNone, {}, makeRadioButton},
        {105, "RDB2", Ctl::Custom, "Daten in den Sicherungsordner mit Datumszeitordner kopieren ", {16, 66}, {302, 12}, {},
         kStyleNone, {}, makeRadioButton},
        {106, "RDB3", Ctl::Custom, "Komplettsicherung in den Sicherungsordner mit Datumszeitordner kopieren ", {16, 80},
         {302, 12}, {}, kStyleNone, {}, makeRadioButton},
        {107, "RADIOBUTTONGROUP2", Ctl::Custom, "", {8, 104}, {314, 34}, {}, kStyleNone, {}, makeGroupBox},
        {108, "PSHDATENSICHERUNG", Ctl::Button, "Datensicherung durchführen", {75, 112}, {180, 18},
         "Hier wird die Datensicherung gestartet!", kStyleNone, {{}, 10}},
        {109, "PSHHILFE", Ctl::Button, "?", {8, 148}, {20, 14}, "Hilfe"},
        {110, "PSHOK", Ctl::Button, "OK", {266, 148}, {56, 14}, "Fenster schließen"},
    }};
    return s;
}

DDLGDATENSICHERUNG_VO::DDLGDATENSICHERUNG_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    setWindowIcon(Kiv());
    captionFactoryControls(*this, spec());
    makeBold(*this, {"PSHDATENSICHERUNG", "PSHHILFE"});
}

QString DDLGDATENSICHERUNG_VO::SLEPFAD() const
{
    return control<QLineEdit>(QStringLiteral("SLEPFAD"))->text();
}

void DDLGDATENSICHERUNG_VO::SLEPFAD(const QString& value)
{
    control<QLineEdit>(QStringLiteral("SLEPFAD"))->setText(value);
}

QString DDLGDATENSICHERUNG_VO::RADIOBUTTONGROUP1() const
{
    // With RDB2 checked the loop passes RDB1 and returns "rdb2"; with no button checked the result
    // is empty.
    for (const char* kind : kKinds)
        if (control<QRadioButton>(QString::fromLatin1(kind))->isChecked())
            return QString::fromLatin1(kind).toLower();
    return {};
}

void DDLGDATENSICHERUNG_VO::RADIOBUTTONGROUP1(const QString& value)
{
    // Case is ignored, so the lower-case text from the getter can be passed back; a text matching
    // no kind leaves the choice as it is.
    for (const char* kind : kKinds)
        if (value.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0)
            control<QRadioButton>(QString::fromLatin1(kind))->setChecked(true);
}
