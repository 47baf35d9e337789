/*
 * Describes the dunning settings window as data: the dialog, its list page with the columns, the
 * basic data page and three tone pages. Control names such as "TMAHN" or "U_NORMAL" double as
 * field names of the level table, so renaming one breaks its binding. The tone pages all come from
 * tonePage, which takes the three field names and the control ids as arguments. Every description
 * is a function-local static, built on first call and returned by reference.
 */
#include "dunning/dtadlgmahneinstell_vo.h"

#include "dunning/dtadlgmahnneu_vo.h"
#include "platform/gui/gridbrowser.h"

using namespace platform::gui;

namespace {

// The control ids of one tone page, which differ between the pages.
struct ToneIds {
    // The callers fill this by position and all members are ints, so a swapped pair compiles
    // without complaint. The order here must match the lists passed to tonePage: in the friendly
    // page's list the second value, 103, is the subject field and the sixth, 107, the text before.
    int subjectLabel, subject, designationLabel, designation, group, before, after, ruler, beforeLabel, afterLabel, hint;
};

// A tone page binding `subject`, `before` and `after`: the designation of the level in its frame,
// the subject line, the text before under its ruler, the text after with the placeholder's hint.
FormSpec tonePage(const char* name, const char* subject, const char* before, const char* after, const ToneIds& id)
{
    // The ruler shares left edge and width with both text boxes (76 and 333), so its marks line up
    // with the text below; moving or widening a box means changing the ruler as well. The boxes
    // end at 76 + 333 = 409, which leaves the placeholder hint its column from 414 on.
    return FormSpec{name, "DataWindow Caption", {0, 0}, {480, 222}, {"MS Shell Dlg", 8}, {
        {id.group, "GROUPBOX1", Ctl::GroupBox, "", {6, 2}, {468, 28}},
        {id.designationLabel, "SC_ART_TEXT", Ctl::FixedText, "Mahnbezeichnung:", {12, 14}, {70, 10}},
        {id.designation, "ART_TEXT", Ctl::Edit, "", {86, 12}, {100, 12}, {}, kReadOnly},
        {id.subjectLabel, "SC_BETREFF", Ctl::FixedText, "Betrifftzeile:", {12, 40}, {60, 10}},
        {id.subject, subject, Ctl::Edit, "", {76, 38}, {333, 12}},
        {id.ruler, "LINEAL", Ctl::FixedText, dunning::letterRuler(), {76, 54}, {333, 9}, {}, kStyleNone,
         {"Courier New", 7}},
        {id.beforeLabel, "SC_VORTEXT", Ctl::FixedText, "Vortext:", {12, 64}, {60, 10}},
        {id.before, before, Ctl::MultiLineEdit, "", {76, 64}, {333, 62}},
        {id.afterLabel, "SC_NACHTEXT", Ctl::FixedText, "Nachtext: ", {12, 132}, {60, 10}},
        {id.after, after, Ctl::MultiLineEdit, "", {76, 132}, {333, 67}},
        {id.hint, "SC_PLATZHALTER", Ctl::FixedText, "##ZD## = Platzhalter    Zahlungsdatum", {414, 132}, {62, 30}, {},
         kWordWrap},
    }};
}

} // namespace

const FormSpec& DTADLGMAHNEINSTELL_VO::spec()
{
    // The closing button carries the name PSHABBRUCH, and DTADLGMAHNEINSTELL registers its command
    // under exactly that name.
    static const FormSpec s{"dtadlgMahnEinstell_VO", "Mahnwesen", {0, 0}, {500, 274}, {"MS Shell Dlg", 8}, {
        {100, "TABCONTROL", Ctl::TabControl, "", {6, 6}, {487, 240}},
        {101, "PSHHILFE", Ctl::Button, "?", {404, 254}, {18, 13}, "Hilfe", kStyleNone, {"MS Sans Serif", 10, true}},
        {102, "PSHABBRUCH", Ctl::Button, "Fenster schließen", {426, 254}, {67, 13}},
    }};
    return s;
}

const FormSpec& TABMAHNTABELLE_VO::spec()
{
    static const FormSpec s{"TabMahnTabelle", "DataWindow Caption", {0, 0}, {480, 222}, {"MS Shell Dlg", 8}, {
        {100, "GRDBROWSER", Ctl::Custom, "", {0, 0}, {480, 222}, {}, kStyleNone, {}, makeControl<GridBrowser>},
    }};
    return s;
}

const std::vector<TableColumn>& TABMAHNTABELLE_VO::columns()
{
    // The last number is the column width in characters; the six columns add up to 5 + 42 + 30 +
    // 13 + 13 + 13 = 116.
    static const std::vector<TableColumn> c{
        {"N_ERSTELLT", QStringLiteral("J/N"), 5},           {"ART_TEXT", QStringLiteral("Art:"), 42},
        {"VORLAGE", QStringLiteral("Textvorlage:"), 30},    {"TMAHN", QStringLiteral("Mahnfrist:"), 13},
        {"TDRIST", QStringLiteral("Bis-Frist:"), 13},       {"MAHNGEB", QStringLiteral("Mahngebür"), 13},
    };
    return c;
}

const FormSpec& TABMAHNGRUNDDATEN_VO::spec()
{
    // Three fields are read-only for different reasons: ART_TEXT names the level, W1 is filled by
    // showHomeCurrency instead of the user, and VORLAGE changes only through the pick list behind
    // PSHVORLAGE beside it. The ids do not follow the order of the list, so a new control needs a
    // number not yet used on this page.
    static const FormSpec s{"TabMahnGrunddaten", "DataWindow Caption", {0, 0}, {480, 222}, {"MS Shell Dlg", 8}, {
        {110, "GROUPBOX1", Ctl::GroupBox, "", {6, 2}, {468, 28}},
        {107, "SC_ART_TEXT", Ctl::FixedText, "Mahnbezeichnung:", {12, 14}, {70, 10}},
        {109, "ART_TEXT", Ctl::Edit, "", {86, 12}, {100, 12}, {}, kReadOnly},
        {105, "SC_TMAHN", Ctl::FixedText, "Mahnung / Erinnerung nach Rechnungsdatum erstellen:", {12, 44}, {200, 10}},
        {100, "TMAHN", Ctl::Edit, "", {216, 42}, {30, 12}},
        {113, "SC_TAGE1", Ctl::FixedText, "Tage", {250, 44}, {30, 10}},
        {112, "SC_TDRIST", Ctl::FixedText, "Mahnung / Erinnerung muß innerhalb bezahlt werden:", {12, 62}, {200, 10}},
        {101, "TDRIST", Ctl::Edit, "", {216, 60}, {30, 12}},
        {114, "SC_TAGE2", Ctl::FixedText, "Tage", {250, 62}, {30, 10}},
        {111, "SC_MAHNGEB", Ctl::FixedText, "Mahngebühr (immer Brutto):", {12, 80}, {200, 10}},
        {102, "MAHNGEB", Ctl::Edit, "", {216, 78}, {60, 12}},
        {115, "W1", Ctl::Edit, "", {280, 78}, {24, 12}, {}, kReadOnly},
        {103, "N_ERSTELLT", Ctl::CheckBox, "Mahnung / Erinnerung drucken:", {12, 96}, {216, 12}},
        {106, "SC_VORLAGE", Ctl::FixedText, "Auswahl der Textvorlage:", {12, 116}, {200, 10}},
        {108, "VORLAGE", Ctl::Edit, "", {216, 114}, {70, 12}, {}, kReadOnly},
        {104, "PSHVORLAGE", Ctl::Button, "?:", {290, 114}, {18, 12}},
    }};
    return s;
}

const FormSpec& TABMAHNFREUNDLICH_VO::spec()
{
    // This page numbers its controls differently from the other two: the subject field is 103 here
    // and 101 there, so the id lists cannot be exchanged.
    static const FormSpec s = tonePage("TabMahnFreundlich", "U_FREUNDL", "V_FREUNDL", "N_FREUNDL",
                                       {100, 103, 104, 105, 106, 107, 108, 109, 101, 102, 110});
    return s;
}

const FormSpec& TABMAHNNORMAL_VO::spec()
{
    // The text before gets 106 and the text after 105, the reverse of what the order of the list
    // suggests.
    static const FormSpec s = tonePage("TabMahnNormal", "U_NORMAL", "V_NORMAL", "N_NORMAL",
                                       {100, 101, 102, 103, 104, 106, 105, 107, 108, 109, 110});
    return s;
}

const FormSpec& TABMAHNENERGISCH_VO::spec()
{
    // The ids repeat those of the normal page; what sets the two pages apart is the fields they
    // bind.
    static const FormSpec s = tonePage("TabMahnEnergisch", "U_ENERG", "V_ENERG", "N_ENERG",
                                       {100, 101, 102, 103, 104, 106, 105, 107, 108, 109, 110});
    return s;
}
