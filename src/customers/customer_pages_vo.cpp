/*
 * Builds the control tables of three customer pages, each a static made on the first call of its
 * spec(). The remark and invoice text pages are written out directly. The special prices page is
 * computed: priceControls supplies names and label ids for five rows, and addPriceRow works out
 * each row's positions and remaining ids.
 */
#include "customers/customer_pages_vo.h"

using namespace platform::gui;

namespace {

// Row n of the special prices: "?" button, article number, short text and customer price, with
// their labels; ids as the form gives them.
void addPriceRow(std::vector<ControlSpec>& controls, int n, int labelIds[3], const char* const names[7])
{
    // Rows are 22 units apart, starting at 18: row 3 lies at y = 18 + 2 * 22 = 62, and row 5 at
    // 106, still inside the group box that ends at 134.
    const int y = 18 + (n - 1) * 22;
    // Each row takes four ids in sequence, for the button and the three fields: row 1 has 116 to
    // 119, row 3 has 124 to 127, row 5 ends at 135. A sixth row would go on at 136.
    const int id = 116 + 4 * (n - 1);
    controls.push_back({id, names[0], Ctl::Button, "?", {12, y}, {12, 12}});
    controls.push_back({labelIds[0], names[1], Ctl::FixedText, "Artikel-Nr.:", {28, y + 2}, {44, 10}});
    controls.push_back({id + 1, names[2], Ctl::Edit, "", {74, y}, {62, 12}, {}, kReadOnly});
    controls.push_back({labelIds[1], names[3], Ctl::FixedText, "Kurztext:", {144, y + 2}, {36, 10}});
    controls.push_back({id + 2, names[4], Ctl::Edit, "", {182, y}, {84, 12}, {}, kReadOnly});
    controls.push_back({labelIds[2], names[5], Ctl::FixedText, "Kundenpreis:", {274, y + 2}, {52, 10}});
    // The price is the one field of the row without kReadOnly, so it can be typed; article number
    // and short text cannot.
    controls.push_back({id + 3, names[6], Ctl::Edit, "", {328, y}, {64, 12}});
}

std::vector<ControlSpec> priceControls()
{
    // The order within a row is fixed by the indexes in addPriceRow: the button, then label and
    // field in turn for number, short text and price.
    static const char* const kNames[5][7] = {
        {"PSHP1", "SC_K_1_ART_NR", "K_1_ART_NR", "SC_K_1_ART_KU", "K_1_ART_KU", "SC_K_1_ART_PR", "K_1_ART_PR"},
        {"PSHP2", "SC_K_2_ART_NR", "K_2_ART_NR", "SC_K_2_ART_KU", "K_2_ART_KU", "SC_K_2_ART_PR", "K_2_ART_PR"},
        {"PSHP3", "SC_K_3_ART_NR", "K_3_ART_NR", "SC_K_3_ART_KU", "K_3_ART_KU", "SC_K_3_ART_PR", "K_3_ART_PR"},
        {"PSHP4", "SC_K_4_ART_NR", "K_4_ART_NR", "SC_K_4_ART_KU", "K_4_ART_KU", "SC_K_4_ART_PR", "K_4_ART_PR"},
        {"PSHP5", "SC_K_5_ART_NR", "K_5_ART_NR", "SC_K_5_ART_KU", "K_5_ART_KU", "SC_K_5_ART_PR", "K_5_ART_PR"},
    };
    // The label ids are listed by hand because they have a gap: 114 belongs to the group box, so
    // the last row uses 112, 113 and 115.
    int labelIds[5][3] = {{100, 101, 102}, {103, 104, 105}, {106, 107, 108}, {109, 110, 111}, {112, 113, 115}};
    std::vector<ControlSpec> controls{{114, "GROUPBOX1", Ctl::GroupBox, "Kunden - Extrapreis: ", {4, 4}, {404, 130}}};
    for (int n = 1; n <= 5; ++n)
        addPriceRow(controls, n, labelIds[n - 1], kNames[n - 1]);
    return controls;
}

} // namespace

const FormSpec& TABKUNDARTIKEL_VO::spec()
{
    static const FormSpec s{"TABKUNDARTIKEL", "DataWindow Caption", {0, 0}, {416, 140}, {"MS Shell Dlg", 8},
                            priceControls()};
    return s;
}

const FormSpec& TABKUNDENBERKUNG_VO::spec()
{
    static const FormSpec s{"TABKUNDENBERKUNG", "DataWindow Caption", {0, 0}, {417, 155}, {"MS Shell Dlg", 8}, {
        {100, "K_BEMERK", Ctl::MultiLineEdit, "", {4, 4}, {409, 120}, {}, kAlwaysVScroll},
        {101, "FIXEDTEXT1", Ctl::FixedText,
         "ENTER = Neue Zeile  |   STRG+ POS1/ENDE  = Anfang oder Ende Text ", {15, 132}, {318, 13}},
        {102, "FIXEDTEXT3", Ctl::FixedText,
         "ENTER = Neue Zeile  |   STRG+PFEIL RECHTS/ LINKS  =  schnelles VOR o. RÜCK   |  "
         "STRG+ POS1/ENDE  =  Anfang oder Ende Text  ",
         {10, 129}, {283, 19}, {}, kWordWrap | kOpaque},
    }};
    return s;
}

const FormSpec& TABKUNRECHTEXT_VO::spec()
{
    static const FormSpec s{"TABKUNRECHTEXT", "DataWindow Caption", {0, 0}, {329, 155}, {"MS Shell Dlg", 8}, {
        {100, "GROUPBOX1", Ctl::GroupBox, "  Sonder - Rechnungstext  ", {4, 4}, {321, 147}},
        {101, "K_RECHTEXT", Ctl::MultiLineEdit, "", {12, 18}, {305, 126}},
    }};
    return s;
}
