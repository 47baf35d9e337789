/*
 * Holds the form and the grid columns of the article picker and builds its base dialog over a new
 * dbMiet_Art. Unlike the table dialogs with pages, the grid sits directly on the form, under the
 * name GRIDBROWSER, which the header's grid() looks up.
 */
#include "articles/ma_dlgdtamietartsuch2_vo.h"

#include "util/kiv.h"

using namespace platform::gui;

const FormSpec& MA_DLGDTAMIETARTSUCH2_VO::spec()
{
    static const FormSpec s{"MA_dlgdtaMietartSUCH2_VO", "DataDialog Caption", {0, 0}, {364, 307}, {"MS Shell Dlg", 8}, {
        {106, "GRIDBROWSER", Ctl::Custom, "", {4, 3}, {354, 251}, {}, kStyleNone, {}, makeControl<GridBrowser>},
        {102, "FIXEDSUCH", Ctl::FixedText, "Suchbegriff:", {6, 262}, {45, 12}},
        {100, "SLESUCHE", Ctl::Edit, "", {52, 262}, {76, 12}, {}, kUpperCase},
        {101, "CMBINDEX", Ctl::ComboBox, "", {134, 261}, {100, 14}},
        {105, "PSHABBRUCH", Ctl::Button, "Abbruch", {6, 287}, {47, 12}, "Ohne Auswahl verlassen"},
        {104, "PSHLEER", Ctl::Button, "Übergabe Leer", {240, 287}, {64, 12}},
        {103, "PSHUEBER", Ctl::Button, "Ü&bergabe", {307, 287}, {45, 12}, "Auswahl der Daten übergeben."},
    }};
    return s;
}

// The third value, the width used by the other column lists, is 0 here, and the fifth gives the
// width instead. Together the columns take 521 pixels (60 + 90 + 50 + 38 + 227 + 56).
const std::vector<TableColumn>& MA_DLGDTAMIETARTSUCH2_VO::columns()
{
    // Widths in pixels.
    static const std::vector<TableColumn> c{
        {"A_ART_NR", QStringLiteral("Art-No:"), 0, false, 60}, {"A_KURZTEXT", QStringLiteral("K.-Text"), 0, false, 90},
        {"A_MWST", QStringLiteral("%"), 0, false, 50},         {"A_EINHEIT", QStringLiteral("Einh:"), 0, false, 38},
        {"A_TEXT", QStringLiteral("Text:"), 0, false, 227},    {"A_PREIS", QStringLiteral("VK:"), 0, false, 56},
    };
    return c;
}

// The table made here must stay a dbMiet_Art, because artikel() casts to that type without a
// check.
MA_DLGDTAMIETARTSUCH2_VO::MA_DLGDTAMIETARTSUCH2_VO(QWidget* owner)
    : DataDialog(spec(), owner, std::make_unique<dbMiet_Art>())
{
    setWindowIcon(Kiv());
}
