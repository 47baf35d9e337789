/*
 * Lays out the article edit page as one static table of controls, built on the first call of
 * spec(). The left part holds the article's fields with their labels and helper buttons, the right
 * part from x = 279 on the picture with its warning, buttons and name. TABMIETARTIKELEDIT1 finds
 * controls and commands by the names given here, so a renamed entry needs the same change there.
 */
#include "articles/tabmietartikeledit1_vo.h"

#include "util/mydib.h"

using namespace platform::gui;

namespace {

// Shared by the five text and button controls around the picture; the picture control itself names
// no font.
const FontSpec kPictureFont{"MS Sans Serif", 10};

} // namespace

const FormSpec& TABMIETARTIKELEDIT1_VO::spec()
{
    // This is the title of GROUPBOX2, which frames A_TEXT: the frame runs from y = 30 to 98 and
    // the text field from 39 to 94, so the marks stand directly above the text.
    static const QString ruler = QStringLiteral(
        "[ -----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|-----|----- ]");
    // The ids 100 to 128 are each used once but do not follow the table's order, so a new control
    // needs an id outside that range. A_MWST and A_EINHEIT are read-only, each with a "?:" button
    // beside it. The field next to the label "EK:" is A_AKT_BEST.
    static const FormSpec s{"TABMIETARTIKELEDIT1", "DataWindow Caption", {0, 0}, {449, 186}, {"MS Shell Dlg", 8}, {
        {116, "SC_A_ART_NR", Ctl::FixedText, "Art.-NR.:", {8, 14}, {35, 13}},
        {100, "A_ART_NR", Ctl::Edit, "", {47, 14}, {52, 13}},
        {117, "SC_A_KURZTEXT", Ctl::FixedText, "Kurztext:", {112, 14}, {36, 13}},
        {101, "A_KURZTEXT", Ctl::Edit, "", {159, 14}, {96, 13}},
        {114, "GROUPBOX2", Ctl::GroupBox, ruler, {41, 30}, {218, 68}},
        {102, "A_TEXT", Ctl::MultiLineEdit, "", {47, 39}, {206, 55}},
        {118, "SC_A_PREIS1", Ctl::FixedText, "EK:", {8, 104}, {24, 13}},
        {104, "A_AKT_BEST", Ctl::Edit, "", {47, 104}, {54, 12}},
        {120, "SC_A_PREIS", Ctl::FixedText, "VK:", {103, 104}, {14, 12}},
        {103, "A_PREIS", Ctl::Edit, "", {120, 104}, {54, 12}},
        {105, "PSHBRUTTO", Ctl::Button, "BR:", {175, 104}, {20, 12}},
        {122, "SC_A_PREIS2", Ctl::FixedText, "MWST:", {198, 104}, {26, 12}},
        {106, "A_MWST", Ctl::Edit, "", {226, 104}, {34, 12}, {}, kReadOnly},
        {107, "PSHMWST", Ctl::Button, "?:", {262, 104}, {14, 12}},
        {119, "SC_A_EINHEIT", Ctl::FixedText, "Einheit:", {8, 121}, {37, 12}},
        {108, "A_EINHEIT", Ctl::Edit, "", {47, 121}, {35, 12}, {}, kReadOnly},
        {109, "PSHEINHEIT", Ctl::Button, "?:", {85, 121}, {13, 12}},
        {110, "A_LEER2", Ctl::CheckBox, "Artikel bekommt kein Rabatt", {102, 121}, {125, 11},
         "Artikel bekommt kein Rabatt"},
        {111, "PSHBESTAND", Ctl::Button, "&Bestand", {229, 121}, {47, 12}, "Lagerort und Bestand anzeigen"},
        {121, "SC_A_INFO1", Ctl::FixedText, "Händler:", {8, 137}, {31, 13}},
        {112, "A_INFO1", Ctl::Edit, "", {51, 137}, {225, 13}},
        {115, "SC_A_BESTAND1", Ctl::FixedText, "Artikelinfo:", {8, 153}, {42, 12}},
        {113, "A_INFO2", Ctl::Edit, "", {51, 153}, {225, 13}},
        {127, "TXTVERZERRT", Ctl::FixedText, "Bild kann verzerrt angezeigt werden!", {279, 12}, {168, 12}, {},
         kStyleNone, kPictureFont},
        {128, "CUSTOMCONTROL1", Ctl::Custom, "", {280, 25}, {100, 111}, {}, kBorder, {}, makeControl<MyDib>},
        {125, "PSHIMPORTBMP", Ctl::Button, "import Bild", {382, 27}, {53, 13}, "Importiere ein neues Bild.", kStyleNone,
         kPictureFont},
        {123, "PSHDELBMP", Ctl::Button, "lösche Bild", {382, 50}, {54, 12}, "Lösche das aktive Bild.", kStyleNone,
         kPictureFont},
        {126, "PSHGROSSBILD", Ctl::Button, "Vollbild", {383, 108}, {52, 19}, "Zum Vollbildmodus wechseln.", kStyleNone,
         kPictureFont},
        {124, "BILDNAME", Ctl::FixedText, "..", {280, 141}, {104, 11}, {}, kStyleNone, kPictureFont},
    }};
    return s;
}
