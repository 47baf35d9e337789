/*
 * Builds the fixed pick lists in code. The order states and rental modes are given as a text
 * alone, whereas TESTFILL pairs each shown text with a separate code.
 */
#include "util/filldlg.h"

namespace {

PickList paddedTo20(std::initializer_list<const char*> texts)
{
    PickList list;
    // leftJustified pads short texts but leaves one longer than 20 uncut.
    for (const char* text : texts)
        list.emplace_back(QString::fromUtf8(text).leftJustified(20));
    return list;
}

} // namespace

PickList FILLDLG::AUFT_STATUS() const
{
    return paddedTo20({"", "ABGELAUFEN", "IN ARBEIT", "ANGEBOT", "BEHALTEN", "DAUER EIN", "DAUER AUS", "VORLAGE"});
}

PickList FILLDLG::AUF_MODI() const
{
    return paddedTo20({"", "MONAT", "4XWOCHE"});
}

PickList FILLDLG::TESTFILL() const
{
    return {{QString(22, ' '), "  "},
            {"Bonus-Stufe  4.-      ", "B4"},
            {"Bonus-Stufe  3.-      ", "B3"},
            {"Bonus-Stufe  2.-      ", "B2"},
            {"Bonus-Stufe  1.-      ", "B1"}};
}
