/*
 * Describes the form as data and completes the window built from it. spec() assembles the
 * description on its first call and hands out the same object afterwards; the base class receives
 * it in the constructor, which then adds the icon and the field colour. The control names built
 * here are the ones by which the derived dialog finds its fields and buttons.
 */
#include "documents/dlgblitzpos_vo.h"

#include "shell/form_colors.h"
#include "util/kiv.h"

using namespace platform::gui;

namespace {

const FontSpec kHeading{"MS Sans Serif", 12, true};

// The ten slot rows: ids as the form gives them, each row 17 units below the one before.
std::vector<ControlSpec> formControls()
{
    // The ampersand marks the access key; slot ten takes 0 because 1 belongs to the first slot.
    static const char* const kNumbers[] = {"&1 ", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9", "1&0"};
    // The list is static and not changed after it is built, so the c_str() pointers taken from it
    // below stay valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char* stem : {"SLEPOS", "SLEKTXT", "PSH", "PSHNEU"})
            for (int n = 1; n <= DLGBLITZPOS_VO::kSlots; ++n)
                list.push_back(stem + std::to_string(n));
        return list;
    }();
    std::vector<ControlSpec> c{
        {100, "GROUPBOX1", Ctl::GroupBox, "", {0, 187}, {222, 5}},
        {101, "FIXEDTEXT1", Ctl::FixedText, "NR.:", {8, 2}, {26, 12}, {}, kStyleNone, kHeading},
        {102, "FIXEDTEXT2", Ctl::FixedText, "POS:", {38, 2}, {40, 12}, {}, kStyleNone, kHeading},
        {103, "FIXEDTEXT3", Ctl::FixedText, "Kurztext:", {86, 2}, {70, 12}, {}, kStyleNone, kHeading},
        {104, "FIXEDTEXT4", Ctl::FixedText, "Blitznr.:", {79, 197}, {46, 12}, {}, kStyleNone, kHeading},
    };
    // The names lie in blocks of ten by stem: stem 2 with n = 3 gives 2 * 10 + 3 - 1 = 22, which
    // is "PSH3".
    const auto name = [](int stem, int n) { return names[std::size_t(stem * DLGBLITZPOS_VO::kSlots + n - 1)].c_str(); };
    // The ids run on from block to block: 105 to 114 here, then 115 to 124 and 125 to 134, with
    // SLEWAHL at 135. More than ten slots would make them collide and read past the end of
    // kNumbers.
    for (int n = 1; n <= DLGBLITZPOS_VO::kSlots; ++n)
        c.push_back({104 + n, name(0, n), Ctl::Edit, "", {32, 17 * n}, {48, 12}, {}, kReadOnly});
    for (int n = 1; n <= DLGBLITZPOS_VO::kSlots; ++n)
        c.push_back({114 + n, name(1, n), Ctl::Edit, "", {86, 17 * n}, {80, 12}, {}, kReadOnly});
    for (int n = 1; n <= DLGBLITZPOS_VO::kSlots; ++n)
        c.push_back({124 + n, name(2, n), Ctl::Button, kNumbers[n - 1], {8, 17 * n}, {16, 12},
                     "Artikel übernehmen und Fenster verlassen."});
    c.push_back({135, "SLEWAHL", Ctl::Edit, "", {127, 197}, {23, 12}, "Artikelnummer 1 -10 eingeben."});
    c.push_back({136, "PSHWAHL", Ctl::Button, "Artikel &Einfügen", {157, 197}, {62, 13},
                 "Artikel (siehe Blitznr.) übernehmen und Fenster verlassen."});
    for (int n = 1; n <= DLGBLITZPOS_VO::kSlots; ++n)
        c.push_back({136 + n, name(3, n), Ctl::Button, "NEU", {171, 17 * n}, {47, 12},
                     "Neuen Artikel aus Artikeldatenbank einfügen."});
    c.push_back({147, "PSHENDE", Ctl::Button, "&Abbruch", {6, 197}, {50, 13}, "Fenster ohne Artikelauswahl verlassen"});
    return c;
}

} // namespace

const FormSpec& DLGBLITZPOS_VO::spec()
{
    static const FormSpec s{"dlgBlitzPos_VO", "Dialog Caption", {0, 0}, {223, 214}, {"MS Shell Dlg", 8}, formControls()};
    return s;
}

DLGBLITZPOS_VO::DLGBLITZPOS_VO(QWidget* owner)
    : ModalDialog(spec(), owner)
{
    // The base constructor has already created the controls, so they can be looked up by name
    // here.
    setWindowIcon(Kiv());
    // One colour for the twenty slot fields, which only show what the slots hold.
    for (int n = 1; n <= kSlots; ++n)
        for (const QString& stem : {QStringLiteral("SLEPOS"), QStringLiteral("SLEKTXT")})
            FormColors::setBackground(control<QWidget>(stem + QString::number(n)), QColor(255, 255, 224));
}
